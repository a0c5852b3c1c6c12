/*
 * Decides, when a drag source is picked, whether this merge cell could take the held item, and
 * records a refusal by painting the cell red. The colour is the only record of that decision:
 * OnPointerEnter reads it back before offering the cell as drop target, and a cancelled drag
 * resets it to white. Repainting the cell during a drag would therefore change what it accepts.
 */
#include "menus/gear/inventory_slot_highlight.h"

#include "core/inventory.h"
#include "core/item_level.h"
#include "menus/gear/inventory_panel.h"

namespace fern::ui {

void InventorySlotHighlight::Awake() {
    cellImage = GetComponent<platform::Image>();
}

void InventorySlotHighlight::OnEnable() {
    core::Inventory::DragSourcePicked.Add(this, &InventorySlotHighlight::OnDragSourcePicked);
    core::Inventory::DragCancelled.Add(this, &InventorySlotHighlight::OnDragCancelled);
}

void InventorySlotHighlight::OnDisable() {
    core::Inventory::DragSourcePicked.Remove(this, &InventorySlotHighlight::OnDragSourcePicked);
    core::Inventory::DragCancelled.Remove(this, &InventorySlotHighlight::OnDragCancelled);
}

void InventorySlotHighlight::OnDragSourcePicked() {
    const platform::Image* source = core::Inventory::dragSource.get();
    if (cellImage && source && Refuses(*source)) cellImage->SetColor(red);
}

// Gear held while nothing is queued leaves the cells as they are: the drop refuses it in any case.
bool InventorySlotHighlight::Refuses(const platform::Image& source) const {
    // A bag slot is an InventoryPanel; for any other image the cast gives null, which is how gear
    // is told apart below.
    const auto* panel = dynamic_cast<const InventoryPanel*>(&source);
    const std::string badge = panel && panel->levelBadge ? panel->levelBadge->spriteName() : std::string();
    // Tested ahead of the queue, so an item at the highest level is refused even when the queue is
    // empty.
    if (panel && badge == core::ItemLevel::SpriteName(core::ItemLevel::maxLevel)) return true;
    if (core::Inventory::mergeSelection.empty()) return false;
    // With a level 2 item queued, a bag item of the same name passes with a level 2 badge and is
    // refused with a level 3 one.
    if (source.spriteName() != core::Inventory::mergeItemName) return true;
    // Gear of the queued item's name still never joins the queue.
    return !panel || badge != core::ItemLevel::SpriteName(core::Inventory::mergeLevel);
}

void InventorySlotHighlight::OnDragCancelled() {
    if (cellImage) cellImage->SetColor(platform::Color::white());
}

void InventorySlotHighlight::OnPointerEnter(platform::PointerEventData&) {
    if (cellImage && cellImage->color() != red) core::Inventory::SetDropTarget(cellImage.get());
}

void InventorySlotHighlight::OnPointerExit(platform::PointerEventData&) {
    core::Inventory::ClearDropTarget();
}

}  // namespace fern::ui
