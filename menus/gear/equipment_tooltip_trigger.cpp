/*
 * Shows the item tooltip while a bag slot is pressed and hides it on release, sending the tutorial
 * a signal each time.
 */
#include "menus/gear/equipment_tooltip_trigger.h"

#include "core/equipment_item.h"
#include "core/keys.h"
#include "core/tutorial_hub.h"
#include "menus/gear/equipment_info_panel.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"

namespace fern::ui {

namespace {

constexpr int kTooltipOpened = 0;
constexpr int kTooltipClosed = 1;

}  // namespace

void EquipmentTooltipTrigger::OnPointerDown(platform::PointerEventData&) {
    if (IsPlaceholder() || !infoPanel) return;
    // Activated before Show, so the panel is live when it is filled and measured.
    infoPanel->gameObject()->SetActive(true);
    platform::Transform* panel = infoPanel->transform();
    // Only x follows the slot; the panel keeps its own height on the screen.
    panel->SetPosition({transform()->position().x, panel->position().y, 0.0f});
    // The slot object carries its item's name. If nothing loads, the panel still opens with its
    // earlier content.
    if (core::EquipmentItem* item = core::EquipmentItem::Load(gameObject()->name())) infoPanel->Show(item, 0);
    core::TutorialHub::RaiseActionSignal(kTooltipOpened);
}

void EquipmentTooltipTrigger::OnPointerUp(platform::PointerEventData&) {
    if (IsPlaceholder() || !infoPanel) return;
    infoPanel->gameObject()->SetActive(false);
    core::TutorialHub::RaiseActionSignal(kTooltipClosed);
}

bool EquipmentTooltipTrigger::IsPlaceholder() const {
    // A name that is just the bare prefix names no item, so such a slot opens nothing.
    return gameObject()->name() == core::Keys::bagSlotPrefix;
}

}  // namespace fern::ui
