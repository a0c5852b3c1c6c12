#pragma once

#include <string_view>

#include "platform/base/math.h"

#include "platform/objects/game_object.h"

namespace fern::ui {
class SettingsMenu;
}

namespace fern::content {

// The settings and pause panel as every scene with one holds it: backdrop, volume sliders, the menu's link
// and quit buttons, and the battle's restart and home buttons (which the panel shows in the battle scene).
struct SettingsPanel {
    static constexpr std::string_view panelObject = "SettingsPanel";
    static constexpr std::string_view backdropObject = "SettingsBackdrop";
    static constexpr std::string_view closeButtonObject = "CloseSettingsButton";
    static constexpr std::string_view musicSliderObject = "MusicSlider";
    static constexpr std::string_view effectSliderObject = "EffectSlider";
    static constexpr std::string_view menuButtonsObject = "MenuButtons";
    static constexpr std::string_view battleButtonsObject = "BattleButtons";
    static constexpr std::string_view restartButtonObject = "RestartButton";
    static constexpr std::string_view homeButtonObject = "HomeButton";
    static constexpr std::string_view quitButtonObject = "QuitButton";
    static constexpr std::string_view previewClip = "VolumePreview";

    struct ButtonRow {
        std::string_view name;
        // A handler of the settings menu.
        std::string_view method;
        platform::Vector2 at;
    };
    static constexpr ButtonRow menuButtons[] = {
        {"LinkAButton", "OpenLinkA", {-150.0f, -60.0f}},
        {"LinkBButton", "OpenLinkB", {0.0f, -60.0f}},
        {"LinkCButton", "OpenLinkC", {150.0f, -60.0f}},
        {"StorePageButton", "OpenStorePage", {-75.0f, -130.0f}},
        {quitButtonObject, "Quit", {75.0f, -130.0f}},
    };
    static constexpr ButtonRow battleButtons[] = {
        {restartButtonObject, "OnRestart", {-90.0f, -100.0f}},
        {homeButtonObject, "OnHome", {90.0f, -100.0f}},
    };

    // Under the canvas; the panel starts closed.
    static ui::SettingsMenu* Add(platform::GameObject* canvas);
};

}  // namespace fern::content
