/*
 * Plays hero sounds through AudioHub: a hurt voice for damage and a step sound.
 */
#include "battle/heroes/hero_kind_sounds.h"

#include "battle/heroes/hero_names.h"
#include "core/audio_hub.h"

namespace fern::battle {

void HeroKindSounds::PlayHurt(const core::HitInfo& hit, const core::HeroStats& stats) const {
    if (hit.kind != core::HitInfo::damageKind) return;
    // The hit must already be applied, so that hp at zero selects deadPitch.
    const float pitch = stats.hp > 0.0f ? alivePitch : deadPitch;
    core::AudioHub::PlaySfx(hurtClip, core::SfxVolume{1.0f}, core::SfxPitch{pitch}, false, 0.0f);
}

void HeroKindSounds::PlayStep() {
    core::AudioHub::PlaySfx(HeroNames::stepClip, core::SfxVolume{1.0f}, core::SfxPitch{1.0f}, false, 0.0f);
}

}  // namespace fern::battle
