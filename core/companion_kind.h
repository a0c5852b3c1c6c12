#pragma once

#include <string_view>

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

// The member name; empty for a value that is no member.
std::string_view CompanionKindName(CompanionKind kind);

}  // namespace fern::core
