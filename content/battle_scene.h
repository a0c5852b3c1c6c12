#pragma once

#include <string_view>

namespace fern::content {

// The game's battle scene: the boot step, camera, backdrops, sound, effects, the party, both enemy managers
// with a layout for every stage of their kind, and the victory and defeat panels. It fights the stage that
// the game state holds when it loads.
struct BattleScene {
    static constexpr std::string_view pauseButtonObject = "PauseButton";

    static void Build();
};

}  // namespace fern::content
