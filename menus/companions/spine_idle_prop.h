#pragma once

#include <string_view>

#include "platform/objects/behaviour.h"

namespace fern::ui {

// A decorative skeleton that plays its intro once at start and, two seconds after it, its outro.
class SpineIdleProp : public platform::Behaviour {
public:
    static constexpr std::string_view propIntroAnimation = "intro";
    static constexpr std::string_view propOutroAnimation = "outro";
    static constexpr int propTrack = 1;
    static constexpr float outroDelay = 2.0f;

    void Start() override;
};

}  // namespace fern::ui
