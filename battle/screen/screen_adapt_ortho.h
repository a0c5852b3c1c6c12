#pragma once

#include "platform/objects/behaviour.h"

namespace fern::battle {

// On a 4:3 screen (an iPad) the camera on the same object shows more of the scene.
class ScreenAdaptOrtho : public platform::Behaviour {
public:
    static constexpr float fourByThreeSize = 11.5f;

    void Start() override;

    // True when width / 4 equals height / 3 in whole numbers, as the game tests it.
    static bool IsFourByThree(int width, int height);
};

}  // namespace fern::battle
