/*
 * Tracks whether the pointer is down on or inside a control, decides whether the control accepts
 * input, and measures where along its rect a screen point falls.
 */
#include "platform/selectable.h"

#include "platform/canvas_group.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"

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

std::optional<float> Selectable::PointerPlace(Vector2 screen, bool horizontal, bool reversed) const {
    const auto* rectTransform = dynamic_cast<const RectTransform*>(transform());
    if (!rectTransform) return std::nullopt;
    const std::optional<Vector2> local = rectTransform->ScreenPointToLocalPoint(screen);
    if (!local) return std::nullopt;
    const Rect area = rectTransform->rect();
    const float length = horizontal ? area.width : area.height;
    if (!(length > 0.0f)) return std::nullopt;
    const float place =
        Mathf::Clamp01(horizontal ? (local->x - area.x) / length : (local->y - area.y) / length);
    return reversed ? 1.0f - place : place;
}

// Cleared so that the control does not come back enabled still pressed or hovered.
void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
}

}  // namespace fern::platform
