#pragma once

#include <string_view>

#include "content/data_record.h"
#include "platform/base/math.h"
#include "platform/objects/game_object.h"

namespace fern::ui {
class MainMenuButtons;
}

namespace fern::content {

struct ContentData;

// The parts of the battle scene that end a wave and a stage: the wave banner and the stage-clear popup
// with its backdrop, result panel, buttons panel, swap pair and a row of reward chests; and the Coin prize
// the chests give.
struct StageClearRig {
    static constexpr int defaultChests = 3;

    // Where the banner's and the popup's parts stand, in world units, from the "stageClear" record.
    struct Layout {
        bool read = false;
        float chestSpacing = 0.0f;
        // The row's place once shown, a little above the middle of the field.
        float chestRowY = 0.0f;
        // The row and the buttons start below the screen and slide up.
        float rowStartY = 0.0f;
        float buttonsStartY = 0.0f;
        // The result buttons rest below the chest row, so a press on one never lands on a chest.
        float resultButtonsY = 0.0f;
        float playAgainX = 0.0f;
        float homeX = 0.0f;
        platform::Vector2 chestSize;
        platform::Vector2 resultButtonSize;
        // Where the banner's parts wait off screen, and where its first part rests while the field is fought.
        float bannerOffX = 0.0f;
        float bannerY = 0.0f;
    };
    static void ReadLayout(DataRecord& record, ContentData& data);
    static void CheckLayout(ContentData& data, DataErrors& errors);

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
