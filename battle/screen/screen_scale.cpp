/*
 * Measures the screen against the reference size for layout code and separately signals size
 * changes. Get and Update each compare with their own remembered size, so neither uses up a change
 * the other still has to see.
 */
#include "battle/screen/screen_scale.h"

#include "core/game_utils.h"
#include "platform/base/application.h"

namespace fern::battle {

platform::Vector2 ScreenScale::CurrentScreenSize() {
    return {static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height())};
}

platform::Vector2 ScreenScale::Get() {
    const platform::Vector2 screen = CurrentScreenSize();
    if (screen == lastScreenSize) return scale;
    lastScreenSize = screen;
    // Each axis has its own factor: 1920 x 1080 against 1600 x 1200 gives (1.2, 0.9).
    scale = {screen.x / referenceSize.x, screen.y / referenceSize.y};
    return scale;
}

platform::Vector2 ScreenScale::AspectRatio(int width, int height) {
    const int divisor = core::GameUtils::Gcd(width, height);
    // Guards the integer divisions below; 1920 x 1080 has divisor 120 and gives (16, 9).
    if (divisor == 0) return {};
    return {static_cast<float>(width / divisor), static_cast<float>(height / divisor)};
}

void ScreenScale::Awake() {
    watchedScreenSize = CurrentScreenSize();
}

void ScreenScale::Start() {
    watchedScreenSize = CurrentScreenSize();
}

void ScreenScale::Update() {
    const platform::Vector2 screen = CurrentScreenSize();
    if (screen == watchedScreenSize) return;
    // Stored before the call, so a handler that leads back here does not report the same size
    // again.
    watchedScreenSize = screen;
    if (ScreenSizeChanged) ScreenSizeChanged();
}

void ScreenScale::RestoreProcessStart() {
    scale = {1.0f, 1.0f};
    lastScreenSize = {};
    referenceSize = {1600.0f, 1200.0f};
    watchedScreenSize = {};
    ScreenSizeChanged = nullptr;
}

}  // namespace fern::battle
