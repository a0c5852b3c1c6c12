#pragma once

#include "platform/objects/behaviour.h"

namespace fern::ui {

// Shrinks its object on 4:3 screens (the iPad's), where the layout made for phones would crowd.
class ScreenScaler : public platform::Behaviour {
public:
    static constexpr float tabletScale = 0.85f;

    void Start() override;

    // Width ÷ 4 against height ÷ 3 in whole numbers, so near sizes pass too (1027 x 770).
    static bool IsFourByThree(int width, int height) { return width / 4 == height / 3; }
};

}  // namespace fern::ui
