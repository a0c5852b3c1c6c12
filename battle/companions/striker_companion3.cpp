/*
 * Plays one pass of the summon animation with the showcase clip at pitch 1.35, then returns to
 * idle.
 */
#include "battle/companions/striker_companion3.h"

#include "battle/units/battle_names.h"
#include "core/audio_hub.h"

namespace fern::battle {

void StrikerCompanion3::PlayShowcase() {
    PlayAnimation(BattleNames::summonAnimation);
    PlaySfx(BattleNames::strikerShowcaseClip, core::SfxVolume{1.0f}, core::SfxPitch{1.35f});
}

}  // namespace fern::battle
