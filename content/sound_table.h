#pragma once

#include <string_view>

#include "widgets/texts.h"

namespace fern::content {

// The game's sound clips with their lengths: effects under their bare names, music under the music
// prefix. Each part of the game adds the effects it plays here.
struct SoundTable {
    static constexpr std::string_view victoryMusic = "Victory";
    static constexpr std::string_view teamViewMusic = ui::Texts::teamMusic;

    static void RegisterAll();
};

}  // namespace fern::content
