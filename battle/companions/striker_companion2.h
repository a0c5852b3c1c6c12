#pragma once

#include "battle/companions/striker_companion.h"
#include "platform/render/particle_system.h"

namespace fern::battle {

// The second striker: a glow from the start of its attack until the hit, and its entrance with a burst
// as its showcase.
class StrikerCompanion2 : public StrikerCompanion {
public:
    platform::Ref<platform::ParticleSystem> showcaseEffect;
    platform::Ref<platform::ParticleSystem> attackEffect;

    void PlayShowcase() override;

protected:
    float VoicePitch() const override { return 1.5f; }
    void OnAttackStarted() override;
    void OnStruck() override;
};

}  // namespace fern::battle
