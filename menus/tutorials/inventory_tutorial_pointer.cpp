/*
 * Runs a drag demo between two bag slots as long as the equip tutorial is not done. Start shows
 * the hint, turns a scrollbar off and schedules the demo; the first drag by the player deactivates
 * the whole object.
 */
#include "menus/tutorials/inventory_tutorial_pointer.h"

#include "core/event_hub.h"
#include "core/tutorial_hub.h"
#include "platform/canvas/scrollbar.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"

namespace fern::ui {

namespace {

constexpr float kBeginDelay = 0.01f;

}  // namespace

void InventoryTutorialPointer::OnEnable() {
    core::EventHub::ItemDragToggled.Add(this, &InventoryTutorialPointer::OnItemDrag);
}

void InventoryTutorialPointer::OnDisable() {
    core::EventHub::ItemDragToggled.Remove(this, &InventoryTutorialPointer::OnItemDrag);
}

void InventoryTutorialPointer::Start() {
    if (core::TutorialHub::GetEquipTutorialDone() != 0 || Skipped()) return;
    // The method is found by its name, so this string must match the entry in RegisterMethods.
    Invoke("StartPointerLoop", kBeginDelay);
    Show(pointerHint, "pointerHint");
    if (platform::GameObject* blocked = Resolve(blockedObject, "blockedObject"))
        if (auto* scrollbar = blocked->GetComponent<platform::Scrollbar>()) scrollbar->SetEnabled(false);
}

void InventoryTutorialPointer::StartPointerLoop() {
    if (Skipped()) return;
    // Either slot may be empty; the check has to come before both are dereferenced for their names
    // and positions.
    if (!dragFrom || !dragTo) {
        Note("no slots to drag between; skipped");
        return;
    }
    Note("drag from " + dragFrom->name() + " to " + dragTo->name());
    RunDragDemo(gameObject(), dragFrom->transform()->position(), dragTo->transform()->position());
}

void InventoryTutorialPointer::OnItemDrag(bool dragging) {
    // The event carries false as well, which must not end the demo.
    if (!dragging || Skipped()) return;
    Note("the player drags");
    gameObject()->SetActive(false);
}

void InventoryTutorialPointer::RegisterMethods(platform::MethodTable& table) {
    table.Method("StartPointerLoop", &InventoryTutorialPointer::StartPointerLoop);
}

}  // namespace fern::ui
