/*
 * Remembers what was pressed and where, then after a short delay moves the tooltip next to that
 * slot and fills its info panel. The drag's end sends it home and cancels the pending call, so a
 * press that ends within the delay shows nothing.
 */
#include "menus/gear/inventory_tooltip.h"

#include "core/equipment_item.h"
#include "core/inventory.h"
#include "menus/gear/equipment_info_panel.h"
#include "platform/base/application.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"

namespace fern::ui {

namespace {

constexpr float kSmallScreenScale = 0.85f;
constexpr float kSideOffset = 7.0f;
constexpr float kSmallScreenSideOffset = 4.5f;
constexpr float kHeightOffset = 2.0f;
// Must stay equal to the name given in RegisterMethods, since the delayed call and its
// cancellation go by this string.
constexpr std::string_view kShowTooltip = "ShowTooltip";

bool IsFourByThree() {
    // Whole-number division: 1024 by 768 gives 256 on both sides, 1920 by 1080 gives 480 and 360.
    // Rounding also lets near matches through, such as 1366 by 1024 with 341 on both sides.
    return platform::Screen::width() / 4 == platform::Screen::height() / 3;
}

}  // namespace

void InventoryTooltip::RegisterMethods(platform::MethodTable& table) {
    table.Method("ShowTooltip", &InventoryTooltip::ShowTooltip);
}

void InventoryTooltip::Awake() {
    // Taken before ShowTooltip moves the object, as OnDragEnded returns it to this spot.
    homePosition = transform()->position();
    infoPanel = GetComponent<EquipmentInfoPanel>();
    if (IsFourByThree())
        transform()->SetLocalScale({kSmallScreenScale, kSmallScreenScale, kSmallScreenScale});
}

void InventoryTooltip::OnEnable() {
    core::Inventory::DragStarted.Add(this, &InventoryTooltip::OnDragStarted);
    core::Inventory::DragEnded.Add(this, &InventoryTooltip::OnDragEnded);
}

void InventoryTooltip::OnDisable() {
    core::Inventory::DragStarted.Remove(this, &InventoryTooltip::OnDragStarted);
    core::Inventory::DragEnded.Remove(this, &InventoryTooltip::OnDragEnded);
}

void InventoryTooltip::OnDragStarted(core::EquipmentItem* heldItem, int level, platform::Vector3 slot,
                                     platform::Vector3 anchor) {
    item = heldItem;
    itemLevel = level;
    slotPosition = slot;
    anchorPosition = anchor;
    Invoke(kShowTooltip, showDelay);
}

void InventoryTooltip::OnDragEnded() {
    transform()->SetPosition(homePosition);
    CancelInvoke(kShowTooltip);
}

void InventoryTooltip::ShowTooltip() {
    float dx = IsFourByThree() ? kSmallScreenSideOffset : kSideOffset;
    // Opens towards x = 0: with the offset of 7, a slot at x = 3 puts the tooltip at -4, and one
    // at x = -3 puts it at 4.
    if (slotPosition.x > 0.0f) dx = -dx;
    // A slot above the anchor gets its tooltip 2 units lower; one level with or below the anchor
    // gets it 2 units higher.
    const float dy = slotPosition.y > anchorPosition.y ? -kHeightOffset : kHeightOffset;
    transform()->SetPosition({slotPosition.x + dx, slotPosition.y + dy, slotPosition.z});
    if (!item || !infoPanel) return;
    item->ComputePower();
    infoPanel->Show(item.get(), itemLevel);
}

}  // namespace fern::ui
