#pragma once

#include <vector>

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/time/routine.h"

namespace fern::core {

// The loading scene's screen: one random hint and a pulsing label for a second, then the scene that
// SceneLoader left waiting is loaded in the background.
class LoadingScreen : public platform::Behaviour {
public:
    // One per hint picture or text; one of them is shown.
    std::vector<platform::Ref<platform::GameObject>> hints;
    // Its alpha pulses for as long as the screen is up.
    platform::Ref<platform::Text> animatedLabel;
    // Shows the Chinese loading picture on Simplified-Chinese devices.
    platform::Ref<platform::Image> loadingPicture;

    void Start() override;
    platform::Routine LoadRoutine();

    static void RegisterMethods(platform::MethodTable& table);

private:
    void ShowOneHint();
};

}  // namespace fern::core
