#pragma once

#include "platform/canvas/ui_event.h"
#include "platform/objects/behaviour.h"

namespace fern::platform {

// The sprite kit's progress bar: a value from 0 to 1 (a value outside is held at the nearer end). Reaching
// 1 from below calls the completion listeners.
class Tk2dUIProgressBar : public Behaviour {
public:
    UiEvent<> OnProgressComplete;

    float value() const { return value_; }
    void SetValue(float value);

    // value (float).
    static void RegisterProperties(PropertyTable& table);

private:
    float value_ = 0.0f;
};

}  // namespace fern::platform
