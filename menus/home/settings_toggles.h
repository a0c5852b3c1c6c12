#pragma once

#include <string>
#include <string_view>

#include "platform/canvas/button.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// The recurring follow-and-review prompt: it counts the starts of its scene and shows its panel on the
// 20th start, then the 40th after that, the 60th after that, and so on.
class SettingsToggles : public platform::Behaviour {
public:
    static constexpr int promptStep = 20;
    static constexpr std::string_view pageB = "https://fernhollow.example.com/follow";

    platform::Ref<platform::GameObject> promptPanel;
    std::string appId = "0000000000";
    platform::Ref<platform::Button> pageAButton;
    platform::Ref<platform::Button> reviewButton;
    platform::Ref<platform::Button> pageBButton;
    platform::Ref<platform::Button> showButton;
    platform::Ref<platform::Button> closeButton;
    platform::Ref<platform::Button> secondCloseButton;

    void Start() override;
    void OpenPageA();
    void OpenReview();
    void OpenPageB();
    void ShowPrompt();
    void HidePrompt();

    static int launchCount();
    static int promptLevel();
};

}  // namespace fern::ui
