#pragma once

#include "platform/base/enum_names.h"

namespace fern::core {

// The consumable battle items: 0 to 2 heal, 3 fills rage, 4 revives. Each member name is the preference
// key of that kind's count.
enum class ItemKind { HealSmall = 0, HealMedium = 1, HealLarge = 2, RageFill = 3, Revive = 4 };

constexpr auto EnumNamesOf(ItemKind) {
    return platform::MakeEnumTable<ItemKind>({
        {ItemKind::HealSmall, "HealSmall"},
        {ItemKind::HealMedium, "HealMedium"},
        {ItemKind::HealLarge, "HealLarge"},
        {ItemKind::RageFill, "RageFill"},
        {ItemKind::Revive, "Revive"},
    });
}

}  // namespace fern::core
