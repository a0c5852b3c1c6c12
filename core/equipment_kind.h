#pragma once

#include <string_view>

namespace fern::core {

// What an equipment item is, which decides how it is drawn on a hero: Armor swaps the whole skin (its
// member name is also the name of every hero's default skin), Charm changes nothing on the skeleton, the
// others show an attachment in their gear slot. The gear slots take items by the member name.
enum class EquipmentKind { Weapon = 0, Helmet = 1, Armor = 2, Shield = 3, Charm = 4 };

// The member name; empty for a value that is no member.
std::string_view EquipmentKindName(EquipmentKind kind);

}  // namespace fern::core
