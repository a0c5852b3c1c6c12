#pragma once

#include <string>
#include <string_view>

namespace fern::platform {
class Image;
}

namespace fern::core {

// An item's level as the bag and gear slots show it: a badge image whose sprite is named by the number.
struct ItemLevel {
    // What a badge shows for no level, or after a reset.
    static constexpr std::string_view zeroSprite = "0";
    // Items of this level cannot be merged any further.
    static constexpr int maxLevel = 6;

    // The number the badge's sprite name spells. A name that is no number (or no badge) reads as 0, with a
    // log line.
    static int FromBadge(const platform::Image* badge);
    static int Parse(std::string_view spriteName);
    static std::string SpriteName(int level);
    // The image of the child named by the level suffix, or none.
    static platform::Image* BadgeOf(const platform::Image* slot);
};

}  // namespace fern::core
