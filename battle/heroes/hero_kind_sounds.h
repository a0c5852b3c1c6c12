#pragma once

#include <string_view>

#include "core/hero_stats.h"
#include "core/hit_info.h"

namespace fern::battle {

// The sounds every hero kind makes its own way: the hurt voice, pitched by whether the hero survived the
// hit, and the one step sound all kinds share.
struct HeroKindSounds {
    std::string_view hurtClip;
    float alivePitch = 1.0f;
    float deadPitch = 1.0f;

    // Damage only; a heal says nothing.
    void PlayHurt(const core::HitInfo& hit, const core::HeroStats& stats) const;
    static void PlayStep();
};

}  // namespace fern::battle
