#pragma once

#include "platform/objects/behaviour.h"

namespace fern::ui {

// Hides its object, when the scene starts, until the progress reaches the threshold; optionally also in a
// token stage.
class ProgressGate : public platform::Behaviour {
public:
    int threshold = 0;
    bool hideInTokenStages = false;

    void Start() override;
    void Apply();
};

}  // namespace fern::ui
