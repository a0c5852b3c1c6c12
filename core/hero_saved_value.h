#pragma once

#include "platform/base/enum_names.h"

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

constexpr auto EnumNamesOf(HeroSavedValue) {
    return platform::MakeEnumTable<HeroSavedValue>({
        {HeroSavedValue::LevelIndex, "LevelIndex"},
        {HeroSavedValue::Experience, "Experience"},
        {HeroSavedValue::SpentStrength, "SpentStrength"},
        {HeroSavedValue::SpentAgility, "SpentAgility"},
        {HeroSavedValue::SpentIntellect, "SpentIntellect"},
        {HeroSavedValue::SpentVitality, "SpentVitality"},
        {HeroSavedValue::UnspentPoints, "UnspentPoints"},
    });
}

}  // namespace fern::core
