#pragma once

#include <string>
#include <string_view>
#include "platform/objects/behaviour.h"

namespace fern::ui {

// Holds an animation name and two settings for the scene; it has no methods.
class AnimationNameHolder : public platform::Behaviour {
public:
    static constexpr std::string_view holderAnimationName = "idle";

    std::string animationName = std::string(holderAnimationName);
    int firstSetting = 1;
    int secondSetting = 1;
};

}  // namespace fern::ui
