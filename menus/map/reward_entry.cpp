/*
 * Loads the item named by the sprite and computes its power before reading it, so the score is
 * fresh on each call.
 */
#include "menus/map/reward_entry.h"

#include "core/equipment_item.h"

namespace fern::ui {

int RewardEntry::GetPower() const {
    if (!sprite) return 0;
    core::EquipmentItem* item = core::EquipmentItem::Load(sprite->name);
    if (!item) return 0;
    item->ComputePower();
    return item->power;
}

}  // namespace fern::ui
