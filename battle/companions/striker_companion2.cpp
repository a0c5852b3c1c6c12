/*
 * Ties one particle effect to the attack, from its start to its hit, and another to the showcase.
 */
#include "battle/companions/striker_companion2.h"

#include "battle/units/battle_names.h"
#include "core/audio_hub.h"

namespace fern::battle {

void StrikerCompanion2::PlayShowcase() {
    PlayAnimation(BattleNames::entranceAnimation);
    PlaySfx(BattleNames::strikerShowcaseClip, core::SfxVolume{1.0f}, core::SfxPitch{1.35f});
    if (showcaseEffect) showcaseEffect->Play();
}

void StrikerCompanion2::OnAttackStarted() {
    if (attackEffect) attackEffect->Play();
}

// Strike calls this even without a target, so the effect ends with the hit event either way.
void StrikerCompanion2::OnStruck() {
    if (attackEffect) attackEffect->Stop();
}

}  // namespace fern::battle
