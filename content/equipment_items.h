#pragma once

#include <string>
#include <vector>

#include "core/equipment_kind.h"
#include "core/hero_type.h"

namespace fern::content {

// The equipment item prefabs: one item of every kind and rarity for every hero kind, each loaded under
// the item prefix by its name, with its picture, names in both languages and statistics.
struct EquipmentItems {
    static constexpr int rarityCount = 6;

    static void RegisterAll();
    static std::string ItemName(core::HeroType hero, core::EquipmentKind kind, int rarity);
    // Every item's name, in the order they are registered.
    static std::vector<std::string> Names();
};

}  // namespace fern::content
