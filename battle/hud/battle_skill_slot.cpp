/*
 * Gives a skill icon its press feedback: it grows, plays a sound and shows a tooltip until
 * released. The tooltip's content depends on the hero kind stored by the HeroSelected event, so
 * that event has to come before the press for the right skill to appear.
 */
#include "battle/hud/battle_skill_slot.h"

#include <string>

#include "battle/units/battle_names.h"
#include "core/audio_hub.h"
#include "core/unit_events.h"
#include "platform/base/log.h"
#include "platform/objects/game_object.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

using platform::EaseType;
using platform::Tweens;
using platform::Vector3;

void BattleSkillSlot::OnEnable() {
    core::UnitEvents::HeroSelected.Add(this, &BattleSkillSlot::OnHeroSelected);
}

void BattleSkillSlot::OnDisable() {
    core::UnitEvents::HeroSelected.Remove(this, &BattleSkillSlot::OnHeroSelected);
}

void BattleSkillSlot::OnHeroSelected(std::optional<core::HeroType> kind, core::HeroStats*) {
    heroType = kind;
    // The end of a selection hides the tooltip without waiting for this icon's own release. A new
    // selection only stores the kind and opens nothing.
    if (!heroType) SetTooltipShown(false);
}

void BattleSkillSlot::OnMouseDown() {
    if (tooltip) FillTooltip();
    // A quick tap releases before the 0.2 seconds of growth are over; each side kills the other's
    // tween so that the two do not fight over the scale.
    Tweens::Kill(transform());
    Tweens::To(transform(), pressSeconds, "localScale", Vector3::one() * pressedScale,
               {.ease = EaseType::EaseOutSine});
    SetTooltipShown(true);
    core::AudioHub::PlaySfx(BattleNames::skillPressClip, core::SfxVolume{pressVolume},
                            core::SfxPitch{pressPitch}, false, 0.0f);
}

void BattleSkillSlot::OnMouseUp() {
    Tweens::Kill(transform());
    Tweens::To(transform(), releaseSeconds, "localScale", Vector3::one(), {.ease = EaseType::EaseInSine});
    SetTooltipShown(false);
}

void BattleSkillSlot::FillTooltip() {
    if (!heroType) {
        platform::Log::Warning("BattleSkillSlot: no hero pressed; the tooltip of slot " +
                               std::to_string(static_cast<int>(slot)) + " stays as it was");
        return;
    }
    tooltip->Show(*heroType, slot);
}

void BattleSkillSlot::SetTooltipShown(bool shown) {
    if (tooltip) tooltip->gameObject()->SetActive(shown);
}

}  // namespace fern::battle
