/*
 * Sets a fixed orthographic size once at start, and only on a 4:3 screen.
 */
#include "battle/screen/screen_adapt_ortho.h"

#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/objects/game_object.h"
#include "platform/render/camera.h"

namespace fern::battle {

bool ScreenAdaptOrtho::IsFourByThree(int width, int height) {
    // Landscape only: 1024x768 gives 256 on both sides, while 768x1024 gives 192 and 341. Whole
    // division also accepts near sizes such as 1026x770.
    return width / 4 == height / 3;
}

void ScreenAdaptOrtho::Start() {
    if (!IsFourByThree(platform::Screen::width(), platform::Screen::height())) return;
    auto* camera = GetComponent<platform::Camera>();
    if (!camera) {
        platform::Log::Warning("ScreenAdaptOrtho on '" + name() + "': no camera on the object");
        return;
    }
    camera->orthographicSize = fourByThreeSize;
}

}  // namespace fern::battle
