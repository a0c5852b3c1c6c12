#pragma once

#include <string_view>

#include "platform/objects/game_object.h"

namespace fern::ui {
class MainMenuButtons;
}

namespace fern::content {

// The parts of the battle scene that end a wave and a stage: the wave banner and the stage-clear popup
// with its backdrop, result panel, buttons panel, swap pair and a row of reward chests; and the Coin prize
// the chests give.
struct StageClearRig {
    static constexpr int defaultChests = 3;

    // The Coin prize template.
    static void RegisterAll();
    // Called while the battle scene is built.
    static platform::GameObject* AddBanner();
    static platform::GameObject* AddPopup(int chests = defaultChests);
    // The result's two buttons on the popup's buttons panel: play the stage again, or go home.
    static void AddResultButtons(platform::GameObject* popup, ui::MainMenuButtons* buttons);

    static constexpr std::string_view playAgainButtonObject = "PlayAgainButton";
    static constexpr std::string_view homeButtonObject = "ResultHomeButton";
};

}  // namespace fern::content
