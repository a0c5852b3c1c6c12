#pragma once

#include <string_view>

namespace fern::content {

// The first scene, loaded once per run: the splash picture, and the components that must run once per
// run or live across every scene (the build switches, the boot report).
struct SplashScene {
    static constexpr std::string_view splashCollection = "SplashCollection";
    static constexpr std::string_view splashSprite = "Splash";

    static void Build();
};

}  // namespace fern::content
