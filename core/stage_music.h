#pragma once

#include <string_view>

namespace fern::core {

// Which battle music a stage plays: the clip named after the member.
enum class StageMusic { BattleTheme1 = 0, BattleTheme2 = 1, BattleTheme3 = 2 };

// The member name; empty for a value that is no member.
std::string_view StageMusicName(StageMusic music);

}  // namespace fern::core
