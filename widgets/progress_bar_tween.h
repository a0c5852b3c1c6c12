#pragma once

#include "platform/canvas/image.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/sprite/tk2d_ui_progress_bar.h"

namespace fern::ui {

// A bar that jumps to a new value while a trailing copy follows it in one second. Each pair (bar and its
// trail) is optional; a pair with a part missing is left alone.
class ProgressBarTween : public platform::Behaviour {
public:
    static constexpr float trailSeconds = 1.0f;

    platform::Ref<platform::Tk2dUIProgressBar> progressBar;
    platform::Ref<platform::Tk2dUIProgressBar> progressTrail;
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Image> imageTrail;

    // Held at 1 from above only: a value below 0 passes on unchanged.
    void SetValue(float value);
    // The image's fill amount; 0 when the bar has no image.
    float GetValue() const;
};

}  // namespace fern::ui
