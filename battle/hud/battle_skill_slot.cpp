#include "battle/hud/battle_skill_slot.h"

#include "battle/units/battle_names.h"
#include "core/audio_hub.h"
#include "core/unit_events.h"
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

void BattleSkillSlot::OnHeroSelected(core::HeroType kind, core::HeroStats*) {
    heroType = static_cast<int>(kind);
    if (heroType == 0) SetTooltipShown(false);
}

void BattleSkillSlot::OnMouseDown() {
    if (tooltip) tooltip->Show(heroType, slot);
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

void BattleSkillSlot::SetTooltipShown(bool shown) {
    if (tooltip) tooltip->gameObject()->SetActive(shown);
}

}  // namespace fern::battle
