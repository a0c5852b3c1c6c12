#pragma once

#include <string_view>

#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/render/particle_system.h"

namespace fern::ui {

// Callbacks of animations and buttons: a sound, and a particle burst shown.
class ShowWithSound : public platform::Behaviour {
public:
    static constexpr std::string_view showSound = "ShowSparkle";
    static constexpr float soundVolume = 0.45f;
    static constexpr float soundPitch = 1.5f;

    platform::Ref<platform::ParticleSystem> particles;

    void PlaySound();
    void ShowParticles();

    static void RegisterMethods(platform::MethodTable& table);
};

}  // namespace fern::ui
