#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/gear_bonus_record.h"
#include "core/hero_type.h"
#include "core/localized_name.h"
#include "platform/objects/behaviour.h"

namespace fern::core {

// One piece of equipment, as its prefab holds it: names in the supported languages, kind, the hero kinds
// that may wear it, rarity, base statistics and power score. The bag and gear slots store only item names
// and load the prefab whenever they need this data. An item object that starts in the battle scene (a
// drop) goes into the gear bag.
class EquipmentItem : public platform::Behaviour {
public:
    // The highest rarity; rarity 4 and 5 items grow faster with their level.
    static constexpr int maxRarity = 5;

    // The name shown; ComputePower picks the one for the device language.
    std::string displayName;
    std::vector<core::LocalizedName> names;
    // The skeleton attachment it shows in its gear slot, or the skin it puts on for the Armor kind.
    std::string attachmentName;
    // core::EquipmentKind.
    int kind = 0;
    // The hero kinds that may wear it.
    std::vector<core::HeroType> allowedHeroes;
    // 0 to 5.
    int rarity = 0;
    core::GearBonusRecord stats;
    // Valid after ComputePower.
    int power = 0;

    void Awake() override;
    void Start() override;

    void ComputePower();
    // How much each level adds to the statistics of an item of this rarity.
    static int LevelStepOf(int itemRarity);
    int LevelStep() const { return LevelStepOf(rarity); }

    // The prefab of that item name, or none (with a log line when `quiet` is false).
    static EquipmentItem* Load(std::string_view itemName, bool quiet = false);
    // Puts the item on every living hero of that kind, in the gear slot named like the bag's drop target.
    static void EquipOnTaggedHeroes(EquipmentItem* item, core::HeroType heroKind);
    // Takes it off them, from the gear slot named like the bag's held slot.
    static void UnequipOnTaggedHeroes(EquipmentItem* item, core::HeroType heroKind);
};

}  // namespace fern::core
