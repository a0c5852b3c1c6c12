#pragma once

#include <vector>

#include "battle/effects/scrolling_background.h"
#include "platform/canvas/slider.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::battle {

// Drives every scrolling background of the scene by a slider: 0 stops them, positive values move them
// toward -x.
class ScrollSpeedSlider : public platform::Behaviour {
public:
    platform::Ref<platform::Slider> slider;
    std::vector<platform::Ref<ScrollingBackground>> backgrounds;

    void Start() override;
    void Update() override;
};

}  // namespace fern::battle
