/*
 * Finds a particle system at or below its object on Awake, then recolours, resizes and plays it on
 * each Apply.
 */
#include "battle/effects/particle_tint.h"

#include "platform/base/log.h"
#include "platform/objects/game_object.h"

namespace fern::battle {

void ParticleTint::Awake() {
    particles = GetComponentInChildren<platform::ParticleSystem>(true);
}

void ParticleTint::Apply(platform::Color colour, float size) {
    if (!particles) {
        platform::Log::Warning("ParticleTint: no particle system to tint");
        return;
    }
    // Set before Play, because start values apply to particles as they are emitted.
    particles->startColor = colour;
    particles->startSize = size;
    particles->Play();
}

}  // namespace fern::battle
