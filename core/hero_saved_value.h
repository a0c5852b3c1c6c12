#pragma once

#include <string_view>

namespace fern::core {

// The persistent values of one hero; the member names end the hero's preference keys. Absent reads as 0.
enum class HeroSavedValue {
    // The level minus one.
    LevelIndex = 0,
    // Experience toward the next level, truncated to an integer.
    Experience = 1,
    SpentStrength = 2,
    SpentAgility = 3,
    SpentIntellect = 4,
    SpentVitality = 5,
    UnspentPoints = 6,
};

// The member name; empty for a value that is no member.
std::string_view HeroSavedValueName(HeroSavedValue value);

}  // namespace fern::core
