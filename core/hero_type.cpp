/*
 * Gives a hero kind's name by a switch; a value outside the four, such as 0, gives an empty view.
 */
#include "core/hero_type.h"

namespace fern::core {

std::string_view HeroTypeName(HeroType kind) {
    switch (kind) {
        case HeroType::Hero1:
            return "Hero1";
        case HeroType::Hero2:
            return "Hero2";
        case HeroType::Hero3:
            return "Hero3";
        case HeroType::Hero4:
            return "Hero4";
    }
    return {};
}

}  // namespace fern::core
