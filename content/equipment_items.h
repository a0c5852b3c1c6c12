#pragma once

#include <string>

#include "content/data_record.h"
#include "core/equipment_kind.h"
#include "core/gear_bonus_record.h"
#include "core/hero_type.h"

namespace fern::content {

struct ContentData;

// The equipment item prefabs, one per record of type "item" in the data files: one item of every kind and
// rarity for every hero kind, each loaded under the item prefix by its name, with its picture, names in both
// languages and statistics.
struct EquipmentItems {
    static constexpr int rarityCount = 6;

    struct Record {
        DataName id;
        core::HeroType hero{};
        core::EquipmentKind kind{};
        int rarity = 0;
        std::string english;
        std::string chinese;
        core::GearBonusRecord stats;
    };

    static void Read(DataRecord& record, ContentData& data);
    // Every hero kind has an item of every kind and rarity.
    static void Check(ContentData& data, DataErrors& errors);

    static void RegisterAll();
    // The name an item of that hero kind, kind and rarity has: "Hero1Weapon0".
    static std::string ItemName(core::HeroType hero, core::EquipmentKind kind, int rarity);
};

}  // namespace fern::content
