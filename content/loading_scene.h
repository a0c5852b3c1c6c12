#pragma once

#include <array>
#include <string_view>

namespace fern::content {

// The scene every SceneLoader change passes through: a loading picture, a pulsing label and one of the
// hints, for a second before the waiting scene loads.
struct LoadingScene {
    static constexpr std::string_view loadingSprite = "Loading";
    static constexpr std::array<std::string_view, 4> hints = {
        "Drag from a hero onto an enemy to attack it.",
        "Drag a hero onto a friend to support them, or onto a skill icon to use it.",
        "A full rage bar unlocks a hero's strongest skill.",
        "Spend attribute points after a level-up to make your heroes stronger.",
    };

    static void Build();
};

}  // namespace fern::content
