/*
 * Deactivates its own object at Start when the game runs on Android, and otherwise leaves it
 * alone.
 */
#include "widgets/hide_on_android.h"

#include "platform/base/application.h"
#include "platform/objects/game_object.h"

namespace fern::ui {

void HideOnAndroid::Start() {
    if (platform::Application::platform() == platform::RuntimePlatform::Android)
        gameObject()->SetActive(false);
}

}  // namespace fern::ui
