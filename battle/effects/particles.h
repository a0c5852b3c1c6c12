#pragma once

#include "platform/objects/ref.h"
#include "platform/render/particle_system.h"

namespace fern::battle {

// Plays or stops a unit's optional particle systems: a prefab without one leaves it out.
struct Particles {
    static void Play(platform::ParticleSystem* particles) {
        if (particles) particles->Play();
    }
    static void Stop(platform::ParticleSystem* particles) {
        if (particles) particles->Stop();
    }
    static void Play(const platform::Ref<platform::ParticleSystem>& particles) { Play(particles.get()); }
    static void Stop(const platform::Ref<platform::ParticleSystem>& particles) { Stop(particles.get()); }
};

}  // namespace fern::battle
