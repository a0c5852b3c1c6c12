#pragma once

#include <optional>

#include "platform/base/math.h"
#include "platform/objects/behaviour.h"
#include "platform/render/camera.h"

namespace fern::battle {

// Keeps the camera's orthographic size so that the view keeps the reference view's width (4:3 and 9:16
// modes) or its height (16:9 and 3:4 modes) on any screen.
class ScreenFitCamera : public platform::Behaviour {
public:
    platform::Vector2 lastScreenSize{};
    platform::Vector2 aspect{4.0f, 3.0f};
    // 0 = 4:3, 1 = 16:9, 2 = 3:4, 3 = 9:16, any other value keeps `aspect` as set.
    int aspectMode = 0;
    bool adaptEnabled = true;
    bool onlyOnResize = true;
    // Editor set-up; the device always adapts.
    bool runInEditMode = true;
    // The orthographic size at the reference aspect.
    float referenceSize = 5.0f;
    platform::Camera* targetCamera = nullptr;

    void Start() override;
    void Update() override;
    void Apply();

private:
    void ApplyPreset();
    // None when the screen has no usable aspect.
    std::optional<float> FittedSize() const;
    bool ScreenChanged();

    bool warnedDegenerate_ = false;
};

}  // namespace fern::battle
