#pragma once

#include "platform/base/enum_names.h"

namespace fern::core {

// The companion kinds, one per companion prefab; the member names name the prefabs. 0 means none.
enum class CompanionKind {
    None = 0,
    Companion1 = 1,
    Companion2 = 2,
    Companion3 = 3,
    Companion4 = 4,
    Companion5 = 5,
    Companion6 = 6,
    Companion7 = 7,
};

inline constexpr int companionKindCount = 7;

constexpr auto EnumNamesOf(CompanionKind) {
    return platform::MakeEnumTable<CompanionKind>({
        {CompanionKind::None, "None"},
        {CompanionKind::Companion1, "Companion1"},
        {CompanionKind::Companion2, "Companion2"},
        {CompanionKind::Companion3, "Companion3"},
        {CompanionKind::Companion4, "Companion4"},
        {CompanionKind::Companion5, "Companion5"},
        {CompanionKind::Companion6, "Companion6"},
        {CompanionKind::Companion7, "Companion7"},
    });
}

}  // namespace fern::core
