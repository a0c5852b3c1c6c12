#pragma once

#include "platform/base/math.h"

namespace fern::app {

// Presses the title's start button as a player would, once the title has popped in: press in one frame,
// release in the next. A run without --stage so goes from the title to the home scene and stays there.
class TitleStart {
public:
    // After each frame: presses when the button is up and ready, releases after the press.
    void AfterFrame();
    bool done() const { return phase_ == Phase::Done; }

private:
    enum class Phase { Waiting, Pressed, Done };
    Phase phase_ = Phase::Waiting;
    platform::Vector2 pressedAt_;
};

}  // namespace fern::app
