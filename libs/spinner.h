#pragma once

#include <string_view>

#include "platform/objects/behaviour.h"

namespace fern::libs {

// A sample that turns its object about the view axis while spinning.
class Spinner : public platform::Behaviour {
public:
    static constexpr std::string_view SpinnerToggleText = "Spinner toggled";

    // Degrees per second.
    float speed = 15.0f;
    bool spinning = true;

    void Awake() override;
    void Update() override;
    void Toggle();

private:
    platform::Transform* ownTransform = nullptr;
};

}  // namespace fern::libs
