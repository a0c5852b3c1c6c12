/*
 * Shows a held hero's details at the position the event carries, or shrinks the panel when that
 * position has an x of 0. The root is only moved; showing and hiding are done on the inner panel's
 * scale. The event's unit info supplies the name and description and its stats supply the numbers,
 * and either may be null, in which case the fields that depend on it keep their earlier contents.
 */
#include "battle/hud/localized_popup_text.h"

#include <string>

#include "battle/hud/localized_title.h"
#include "core/game_events.h"
#include "core/hero_stats.h"
#include "core/unit_info.h"
#include "platform/objects/game_object.h"
#include "platform/text/number_format.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

using platform::NumberFormat;
using platform::Vector3;

namespace {

// The hero whose damage is magic.
constexpr core::HeroType kMagicHero = core::HeroType::Hero3;
// Rage is measured against 100, so the number shown before the percent sign and the bar agree: 35
// fills 0.35 of it.
constexpr float kRageFull = 100.0f;

void SetText(const platform::Ref<platform::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

std::string Stat(float value) {
    return NumberFormat::Format(value, LocalizedPopupText::statNumberFormat);
}

}  // namespace

void LocalizedPopupText::Awake() {
    if (panel) panel->SetLocalScale(Vector3::zero());
}

void LocalizedPopupText::OnEnable() {
    core::GameEvents::HeroInfoPopup.Add(this, &LocalizedPopupText::OnHeroInfoPopup);
}

void LocalizedPopupText::OnDisable() {
    core::GameEvents::HeroInfoPopup.Remove(this, &LocalizedPopupText::OnHeroInfoPopup);
}

// Both scale changes take no time: the pop-up is there while the finger is.
void LocalizedPopupText::OnHeroInfoPopup(core::UnitInfo* info, core::HeroType kind, core::HeroStats* stats,
                                         Vector3 position) {
    // Exactly 0 is the hide signal, so a position to show at must have another x; y and z are not
    // looked at.
    if (position.x == 0.0f) {
        if (panel)
            platform::Tweens::To(panel.get(), 0.0f, "localScale", Vector3::zero(),
                                 {.ease = platform::EaseType::EaseInBack});
        return;
    }
    LocalizedTitle::UseLanguageFont(nameText.get());
    LocalizedTitle::UseLanguageFont(descriptionText.get());
    if (panel)
        platform::Tweens::To(panel.get(), 0.0f, "localScale", Vector3::one(),
                             {.ease = platform::EaseType::EaseOutBack});
    transform()->SetPosition(position);
    if (!info) return;
    SetText(nameText, info->displayName);
    // The name needs only the info, but everything after this point needs the stats too, including
    // the description, although its text comes from the info.
    if (!stats) return;
    Fill(kind, *stats);
    SetText(descriptionText,
            info->entries.empty() ? std::string(defaultDescriptionText) : info->entries.front().second);
}

void LocalizedPopupText::Fill(core::HeroType kind, const core::HeroStats& stats) {
    SetText(hitPointsText, Stat(stats.hp) + std::string(hitPointSeparator) + Stat(stats.maxHp));
    SetText(rageText, Stat(stats.rage) + std::string(rageSuffix));
    SetText(levelText, std::to_string(stats.level));
    if (hitPointsBar) hitPointsBar->SetFillAmount(LocalizedTitle::BarFill(stats.hp, stats.maxHp));
    if (rageBar) rageBar->SetFillAmount(LocalizedTitle::BarFill(stats.rage, kRageFull));
    // The range and the icon below test the same hero, so the numbers and the symbol beside them
    // must change together.
    const platform::Vector2 range = kind == kMagicHero ? stats.magic : stats.damage;
    // These bounds use the plain number conversion, so statNumberFormat has no effect on them.
    SetText(damageText,
            NumberFormat::ToString(range.x) + std::string(rangeSeparator) + NumberFormat::ToString(range.y));
    if (kindIcon) kindIcon->SetSprite(kind == kMagicHero ? magicIcon : physicalIcon);
}

}  // namespace fern::battle
