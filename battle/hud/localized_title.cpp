/*
 * Places the target panel over an enemy and fills it, or shrinks it to nothing when the event asks
 * for a clear. It also holds two static helpers, for bar shares and language fonts, that the hero
 * and enemy pop-ups call, so a change to either helper shows in all three.
 */
#include "battle/hud/localized_title.h"

#include <cmath>
#include <string>

#include "battle/enemies/enemy_unit.h"
#include "core/game_events.h"
#include "core/keys.h"
#include "core/unit_info.h"
#include "platform/base/application.h"
#include "platform/base/enum_names.h"
#include "platform/canvas/font.h"
#include "platform/objects/game_object.h"
#include "platform/objects/resources.h"
#include "platform/objects/transform.h"

namespace fern::battle {

using platform::Vector3;

float LocalizedTitle::BarFill(float value, float maximum) {
    const float share = maximum > 0.0f ? value / maximum : 0.0f;
    // This must come before the clamp: a NaN fails both comparisons there and would be returned.
    // Otherwise 30 of 120 gives 0.25, and 150 of 120 is held at 1.
    if (!std::isfinite(share)) return 0.0f;
    return share < 0.0f ? 0.0f : (share > 1.0f ? 1.0f : share);
}

void LocalizedTitle::UseLanguageFont(platform::Text* text) {
    const platform::SystemLanguage device = platform::Application::systemLanguage();
    if (!text || device == platform::SystemLanguage::English) return;
    // The resource name is the prefix followed by the enum's own name for the language, so font
    // resources must be named to match.
    const std::string font = std::string(core::Keys::fontPrefix) + std::string(platform::EnumName(device));
    // Without a font of the language the text keeps its own.
    if (platform::Resources::Has<platform::Font>(font))
        text->SetFont(platform::Resources::Load<platform::Font>(font));
}

void LocalizedTitle::OnEnable() {
    core::GameEvents::TargetMarker.Add(this, &LocalizedTitle::OnTargetMarker);
}

void LocalizedTitle::OnDisable() {
    core::GameEvents::TargetMarker.Remove(this, &LocalizedTitle::OnTargetMarker);
}

void LocalizedTitle::OnTargetMarker(core::UnitInfo* info, EnemyUnit* enemy, bool clear, Vector3 position) {
    // A clear wins over whatever else the event carries.
    if (clear) {
        transform()->SetLocalScale(Vector3::zero());
        return;
    }
    UseLanguageFont(nameText.get());
    transform()->SetLocalScale(Vector3::one());
    transform()->SetPosition(position);
    if (!info) return;
    if (nameText) nameText->SetText(info->displayName);
    // Hit points need both info and enemy; with info alone only the name changes.
    if (!enemy) return;
    if (hitPointsText)
        hitPointsText->SetText(std::to_string(enemy->hp) + std::string(hitPointSeparator) +
                               std::to_string(enemy->maxHp));
    if (hitPointsBar)
        hitPointsBar->SetFillAmount(BarFill(static_cast<float>(enemy->hp), static_cast<float>(enemy->maxHp)));
}

}  // namespace fern::battle
