#pragma once

#include "platform/base/math.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/render/particle_system.h"

namespace fern::battle {

// A target marker whose particles take the colour and size each caller gives.
class ParticleTint : public platform::Behaviour {
public:
    platform::Ref<platform::ParticleSystem> particles;

    void Awake() override;
    void Apply(platform::Color colour, float size);
};

}  // namespace fern::battle
