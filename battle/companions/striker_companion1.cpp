/*
 * Plays one pass of the showcase animation together with a hit sound; the attack itself stays in
 * StrikerCompanion.
 */
#include "battle/companions/striker_companion1.h"

#include "battle/units/battle_names.h"
#include "core/audio_hub.h"

namespace fern::battle {

void StrikerCompanion1::PlayShowcase() {
    PlayAnimation(BattleNames::showcaseAnimation);
    PlaySfx(BattleNames::companionHitClip, core::SfxVolume{1.0f}, core::SfxPitch{1.35f});
}

}  // namespace fern::battle
