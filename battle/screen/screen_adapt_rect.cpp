/*
 * Sizes the rectangle once at start; a later change of screen size is not followed.
 */
#include "battle/screen/screen_adapt_rect.h"

#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/objects/game_object.h"

namespace fern::battle {

void ScreenAdaptRect::Start() {
    rect = dynamic_cast<platform::RectTransform*>(transform());
    if (!rect) {
        platform::Log::Warning("ScreenAdaptRect on '" + name() + "': the object has no canvas rectangle");
        return;
    }
    const int width = platform::Screen::width();
    const int height = platform::Screen::height();
    if (height <= 0) {
        platform::Log::Warning("ScreenAdaptRect on '" + name() + "': the screen has no height; size kept");
        return;
    }
    const float rectHeight = rect->sizeDelta().y;
    // The casts keep the fraction of the aspect: on a 1920x1080 screen a rectangle 600 high
    // becomes about 1067 wide.
    rect->SetSizeDelta({static_cast<float>(width) / static_cast<float>(height) * rectHeight, rectHeight});
}

}  // namespace fern::battle
