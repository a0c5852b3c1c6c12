/*
 * Tracks the pointer's press and hover state from its messages, and combines the widget's own
 * switch with its canvas groups.
 */
#include "platform/canvas/selectable.h"

#include "platform/canvas/canvas_group.h"
#include "platform/objects/game_object.h"

namespace fern::platform {

bool Selectable::IsInteractable() const {
    return interactable_ && gameObject() && CanvasGroup::AllowsInteraction(*gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    pointerDown_ = true;
}
void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
}
void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
}

void Selectable::OnDisable() {
    // Disabled behaviours get no pointer messages, so a later up or exit could not clear these
    // flags.
    pointerDown_ = false;
    pointerInside_ = false;
}

}  // namespace fern::platform
