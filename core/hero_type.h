#pragma once

#include "platform/base/enum_names.h"

namespace fern::core {

// The four hero kinds. Kind 1 is always unlocked; the member names name the hero objects and begin the
// heroes' preference keys. 0 is used as "no hero" where a signal needs one.
enum class HeroType { Hero1 = 1, Hero2 = 2, Hero3 = 3, Hero4 = 4 };

constexpr auto EnumNamesOf(HeroType) {
    return platform::MakeEnumTable<HeroType>({
        {HeroType::Hero1, "Hero1"},
        {HeroType::Hero2, "Hero2"},
        {HeroType::Hero3, "Hero3"},
        {HeroType::Hero4, "Hero4"},
    });
}

}  // namespace fern::core
