#pragma once

#include "platform/objects/behaviour.h"

namespace fern::ui {

// Starts at a random angle, then spins fast about the z axis.
class RandomSpinner : public platform::Behaviour {
public:
    static constexpr float degreesPerSecond = 1500.0f;

    void Start() override;
    void Update() override;
};

}  // namespace fern::ui
