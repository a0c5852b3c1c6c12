/*
 * Gives each saved value its name as text, spelled as in the header's enum table, so a new or
 * renamed member must be changed in both places.
 */
#include "core/hero_saved_value.h"

namespace fern::core {

std::string_view HeroSavedValueName(HeroSavedValue value) {
    switch (value) {
        case HeroSavedValue::LevelIndex:
            return "LevelIndex";
        case HeroSavedValue::Experience:
            return "Experience";
        case HeroSavedValue::SpentStrength:
            return "SpentStrength";
        case HeroSavedValue::SpentAgility:
            return "SpentAgility";
        case HeroSavedValue::SpentIntellect:
            return "SpentIntellect";
        case HeroSavedValue::SpentVitality:
            return "SpentVitality";
        case HeroSavedValue::UnspentPoints:
            return "UnspentPoints";
    }
    // Reached only by a number that was cast to the enum without being a member.
    return {};
}

}  // namespace fern::core
