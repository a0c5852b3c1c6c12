/*
 * Fits an orthographic camera's size to the screen by a numbered aspect preset. The fit runs once
 * at start and then, while adapting is enabled, either on each update or only after the screen
 * size changes. Each fit copies the preset's aspect first and then works out the size from it.
 */
#include "battle/screen/screen_fit_camera.h"

#include <cmath>
#include <string>

#include "battle/screen/screen_scale.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/objects/game_object.h"

namespace fern::battle {

namespace {

struct AspectPreset {
    int mode;
    platform::Vector2 aspect;
    // The view keeps the reference width (size divided by the aspect ratio) rather than its height.
    bool keepsWidth;
};

constexpr AspectPreset kPresets[] = {
    {0, {4.0f, 3.0f}, true},
    {1, {16.0f, 9.0f}, false},
    {2, {3.0f, 4.0f}, false},
    {3, {9.0f, 16.0f}, true},
};

const AspectPreset* FindPreset(int mode) {
    for (const AspectPreset& preset : kPresets)
        if (preset.mode == mode) return &preset;
    return nullptr;
}

}  // namespace

void ScreenFitCamera::Start() {
    targetCamera = GetComponent<platform::Camera>();
    // Recorded before the first fit, so the first update does not take the starting size for a
    // change.
    lastScreenSize = ScreenScale::CurrentScreenSize();
    Apply();
}

void ScreenFitCamera::Update() {
    if (!adaptEnabled) return;
    if (!onlyOnResize || ScreenChanged()) Apply();
}

// Asking also stores the new size, so a change is reported once; a second call for the same change
// returns false.
bool ScreenFitCamera::ScreenChanged() {
    const platform::Vector2 screen = ScreenScale::CurrentScreenSize();
    if (screen == lastScreenSize) return false;
    lastScreenSize = screen;
    return true;
}

void ScreenFitCamera::Apply() {
    if (!targetCamera) {
        platform::Log::Warning("ScreenFitCamera on '" + name() + "': no camera on the object");
        return;
    }
    ApplyPreset();
    const std::optional<float> size = FittedSize();
    if (!size) {
        // A screen with no width or height has no aspect to fit: keep the camera as it is.
        if (!warnedDegenerate_)
            platform::Log::Warning("ScreenFitCamera on '" + name() + "': the screen " +
                                   std::to_string(platform::Screen::width()) + "x" +
                                   std::to_string(platform::Screen::height()) +
                                   " has no usable aspect; the camera size is kept");
        // The warning is given once per bad spell; the next usable size arms it again.
        warnedDegenerate_ = true;
        return;
    }
    warnedDegenerate_ = false;
    if (targetCamera->orthographicSize != *size) targetCamera->orthographicSize = *size;
}

void ScreenFitCamera::ApplyPreset() {
    // An unknown mode leaves the aspect as it was, and FittedSize then answers 1.
    if (const AspectPreset* preset = FindPreset(aspectMode)) aspect = preset->aspect;
}

std::optional<float> ScreenFitCamera::FittedSize() const {
    const AspectPreset* preset = FindPreset(aspectMode);
    if (!preset) return 1.0f;
    if (!preset->keepsWidth) return referenceSize;
    const platform::Vector2 screen = ScreenScale::CurrentScreenSize();
    // For mode 0 on a 1920x1080 screen the ratio is 1.778 / 1.333 = 1.333, so a reference size of
    // 6 becomes 4.5 and the visible width stays the same.
    const float ratio = (screen.x / screen.y) / (aspect.x / aspect.y);
    // Written as a negated test so that NaN from a 0x0 screen is refused too; a zero height alone
    // gives infinity.
    if (!(ratio > 0.0f) || !std::isfinite(ratio)) return std::nullopt;
    return referenceSize / ratio;
}

}  // namespace fern::battle
