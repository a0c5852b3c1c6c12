#pragma once

namespace fern::core {

class EquipmentItem;

// A gear slot of the hero screen as the gear bag uses it, since the slot's class belongs to the menus above:
// the item it shows and the storing of its badge's level.
struct GearSlotItem {
    virtual ~GearSlotItem() = default;
    // None when the slot shows nothing.
    virtual EquipmentItem* ShownItem() const = 0;
    // Stores the number the level badge spells as the level of the current hero's item in this slot.
    virtual void SaveItemLevel() = 0;
};

}  // namespace fern::core
