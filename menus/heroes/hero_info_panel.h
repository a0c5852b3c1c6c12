#pragma once

#include "platform/base/math.h"
#include "platform/objects/behaviour.h"

namespace fern::ui {

// The hero screen's information panel: it slides up out of the way and back as the home menu's tabs
// change. (What it shows of the selected hero comes with the hero screen.)
class HeroInfoPanel : public platform::Behaviour {
public:
    static constexpr float slideSeconds = 0.3f;
    static constexpr platform::Vector3 awayOffset{0.0f, 2.0f, 0.0f};

    platform::Vector3 homePosition;

    void Awake() override;
    // Each takes one argument and ignores it, for scene wiring.
    void SlideAway(int ignored = 0);
    void SlideBack(int ignored = 0);

    static void RegisterMethods(platform::MethodTable& table);
};

}  // namespace fern::ui
