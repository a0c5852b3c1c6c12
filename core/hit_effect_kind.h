#pragma once

#include "platform/base/enum_names.h"

namespace fern::core {

// The effect a hit shows on its receiver. Each member's name is the last part of its prefab's resource name.
enum class HitEffectKind {
    Slash = 0,
    Impact = 1,
    Release = 2,
    Spark = 3,
    Pierce = 4,
    Burn = 5,
    Smoke = 6,
    Crush = 7,
    Shock = 8,
    Ground = 9,
    Chill = 10,
    Blast = 11,
};

constexpr auto EnumNamesOf(HitEffectKind) {
    using enum HitEffectKind;
    return platform::MakeEnumTable<HitEffectKind>({
        {Slash, "Slash"},
        {Impact, "Impact"},
        {Release, "Release"},
        {Spark, "Spark"},
        {Pierce, "Pierce"},
        {Burn, "Burn"},
        {Smoke, "Smoke"},
        {Crush, "Crush"},
        {Shock, "Shock"},
        {Ground, "Ground"},
        {Chill, "Chill"},
        {Blast, "Blast"},
    });
}

}  // namespace fern::core
