#pragma once

#include <string_view>

namespace fern::core {

// Tags that living units carry; a unit that dies takes another tag and drops out of every lookup.
struct Tags {
    static constexpr std::string_view hero = "Hero";
    static constexpr std::string_view enemy = "Enemy";
    // Heroes and enemies that died; also the name of their death animation.
    static constexpr std::string_view dead = "Dead";
    // The battle's skill icons, which a dragged hero can be released on.
    static constexpr std::string_view skillIcon = "SkillIcon";
};

}  // namespace fern::core
