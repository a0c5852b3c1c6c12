/*
 * Checks the screen once, at start: 1024 x 768 gives 256 on both sides and is scaled.
 */
#include "widgets/screen_scaler.h"

#include "platform/base/application.h"
#include "platform/objects/game_object.h"

namespace fern::ui {

void ScreenScaler::Start() {
    if (IsFourByThree(platform::Screen::width(), platform::Screen::height()))
        transform()->SetLocalScale(platform::Vector3::one() * tabletScale);
}

}  // namespace fern::ui
