#pragma once

#include "platform/base/enum_names.h"

namespace fern::core {

// What an equipment item is, which decides how it is drawn on a hero: Armor swaps the whole skin (its
// member name is also the name of every hero's default skin), Charm changes nothing on the skeleton, the
// others show an attachment in their gear slot. The gear slots take items by the member name.
enum class EquipmentKind { Weapon = 0, Helmet = 1, Armor = 2, Shield = 3, Charm = 4 };

constexpr auto EnumNamesOf(EquipmentKind) {
    return platform::MakeEnumTable<EquipmentKind>({
        {EquipmentKind::Weapon, "Weapon"},
        {EquipmentKind::Helmet, "Helmet"},
        {EquipmentKind::Armor, "Armor"},
        {EquipmentKind::Shield, "Shield"},
        {EquipmentKind::Charm, "Charm"},
    });
}

}  // namespace fern::core
