/*
 * Fills and places the enemy pop-up when its event arrives, and hides it when the event carries no
 * enemy. Hiding works on the root's scale, while the inner panel is shrunk only at wake-up and
 * opened by each showing. The fonts and bar shares come from LocalizedTitle, so the battle's
 * pop-ups follow the same rules.
 */
#include "battle/hud/localized_enemy_text.h"

#include <cmath>
#include <string>

#include "battle/enemies/enemy_unit.h"
#include "battle/hud/localized_title.h"
#include "core/game_events.h"
#include "core/unit_info.h"
#include "platform/objects/game_object.h"

namespace fern::battle {

using platform::Vector3;

namespace {

// Text references may be unset; such a line is skipped and the others are still filled.
void SetText(const platform::Ref<platform::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

void LocalizedEnemyText::Awake() {
    if (panel) panel->SetLocalScale(Vector3::zero());
    homePosition = transform()->position();
}

void LocalizedEnemyText::OnEnable() {
    core::GameEvents::EnemyInfoPopup.Add(this, &LocalizedEnemyText::OnEnemyInfoPopup);
}

void LocalizedEnemyText::OnDisable() {
    core::GameEvents::EnemyInfoPopup.Remove(this, &LocalizedEnemyText::OnEnemyInfoPopup);
}

void LocalizedEnemyText::OnEnemyInfoPopup(core::UnitInfo* info, EnemyUnit* enemy, Vector3 position) {
    // A null enemy is the signal to hide; the position passed with it is ignored and the root goes
    // back to where it woke.
    if (!enemy) {
        transform()->SetPosition(homePosition);
        transform()->SetLocalScale(Vector3::zero());
        return;
    }
    transform()->SetLocalScale(Vector3::one());
    LocalizedTitle::UseLanguageFont(nameText.get());
    for (std::size_t i = 0; i < entryTexts.size() && i < 2; ++i)
        LocalizedTitle::UseLanguageFont(entryTexts[i].get());
    transform()->SetPosition(position);
    if (panel) panel->SetLocalScale(Vector3::one());
    // Without info the pop-up still opens, but its texts and bars keep their earlier contents.
    if (info) Fill(*info, *enemy);
}

void LocalizedEnemyText::Fill(const core::UnitInfo& info, const EnemyUnit& enemy) {
    SetText(nameText, info.displayName);
    SetText(hitPointsText,
            std::to_string(enemy.hp) + std::string(hitPointSeparator) + std::to_string(enemy.maxHp));
    // The gauge is rounded to the nearest whole number, so 49.6 reads 50, while the damage bounds
    // below are cut down, so 12.9 reads 12.
    SetText(rageText, std::to_string(static_cast<int>(std::lround(enemy.gauge))) + std::string(rageSuffix));
    if (hitPointsBar)
        hitPointsBar->SetFillAmount(
            LocalizedTitle::BarFill(static_cast<float>(enemy.hp), static_cast<float>(enemy.maxHp)));
    if (rageBar) rageBar->SetFillAmount(LocalizedTitle::BarFill(enemy.gauge, EnemyUnit::gaugeFull));
    SetText(damageText, std::to_string(static_cast<int>(enemy.damage.x)) + std::string(rangeSeparator) +
                            std::to_string(static_cast<int>(enemy.damage.y)));
    // At most two lines are used, each with the first half of an entry; an enemy with one entry
    // gets the placeholder in the second line.
    for (std::size_t i = 0; i < entryTexts.size() && i < 2; ++i)
        SetText(entryTexts[i], i < info.entries.size() ? info.entries[i].first : std::string(noEntryText));
}

}  // namespace fern::battle
