#pragma once

#include <string_view>

namespace fern::core {

// The four hero kinds. Kind 1 is always unlocked; the member names name the hero objects and begin the
// heroes' preference keys. 0 is used as "no hero" where a signal needs one.
enum class HeroType { Hero1 = 1, Hero2 = 2, Hero3 = 3, Hero4 = 4 };

// The member name; empty for a value that is no member.
std::string_view HeroTypeName(HeroType kind);

}  // namespace fern::core
