#pragma once

#include <string_view>

namespace fern::content {

// The title: the hero walks in while the game speeds up from a standstill, the title pops in, and its start
// button leads straight to the home scene.
struct TitleScene {
    static constexpr std::string_view introObject = "TitleIntro";
    static constexpr std::string_view titlePanelObject = "TitlePanel";
    static constexpr std::string_view startButtonObject = "StartButton";
    static constexpr std::string_view webPageButtonObject = "WebPageButton";
    static constexpr std::string_view heroSkeleton = "TitleHero";
    static constexpr std::string_view titleSprite = "TitleLogo";
    static constexpr std::string_view chineseTitleSprite = "TitleLogoChineseSimplified";
    // The walk lands its hero this far in.
    static constexpr float landingTime = 0.7f;
    static constexpr float walkLength = 0.85f;
    // How long the start button's press plays before the home scene loads.
    static constexpr float pressLength = 0.25f;

    // The hero's skeleton and the title's pictures.
    static void RegisterAll();
    static void Build();
};

}  // namespace fern::content
