#pragma once

#include "platform/canvas/rect_transform.h"
#include "platform/objects/behaviour.h"

namespace fern::battle {

// Widens the canvas rectangle on the same object to the screen's aspect at its current height.
class ScreenAdaptRect : public platform::Behaviour {
public:
    platform::RectTransform* rect = nullptr;

    void Start() override;
};

}  // namespace fern::battle
