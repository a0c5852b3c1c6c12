#pragma once

#include <string_view>

namespace fern::core {

// The consumable battle items: 0 to 2 heal, 3 fills rage, 4 revives. Each member name is the preference
// key of that kind's count.
enum class ItemKind { HealSmall = 0, HealMedium = 1, HealLarge = 2, RageFill = 3, Revive = 4 };

// The member name; empty for a value that is no member.
std::string_view ItemKindName(ItemKind kind);

}  // namespace fern::core
