/*
 * Turns pointer presses and drags into values. Both go through Track to PointerPlace, which yields
 * a fraction along the rect, and FollowPointer lets the derived widget map that to a value. A
 * value from pointer or code is stored by Set, which constrains, compares, stores and notifies in
 * that order.
 */
#include "platform/canvas/sliding_selectable.h"

#include <cmath>

#include "platform/base/log.h"
#include "platform/canvas/rect_transform.h"
#include "platform/objects/property_table.h"

namespace fern::platform {

void SlidingSelectable::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    Track(eventData);
}

void SlidingSelectable::OnDrag(PointerEventData& eventData) {
    Track(eventData);
}

void SlidingSelectable::RegisterProperties(PropertyTable& table) {
    table.Property("value", &SlidingSelectable::value, &SlidingSelectable::SetValue);
}

void SlidingSelectable::Set(float input, bool notify) {
    // NaN compares unequal even to itself, so the equality check below could not stop it.
    if (std::isnan(input)) {
        Log::Warning("'" + name() + "': a value that is not a number was ignored");
        return;
    }
    const float constrained = Constrain(input);
    if (constrained == value_) return;
    // Stored before the call, so a listener that reads value() sees the new one.
    value_ = constrained;
    if (notify) onValueChanged.Invoke(value_);
}

void SlidingSelectable::Track(const PointerEventData& eventData) {
    if (!IsUsable()) return;
    if (const std::optional<float> place = PointerPlace(eventData.position)) FollowPointer(*place);
}

std::optional<float> SlidingSelectable::PointerPlace(Vector2 screen) const {
    const auto* rectTransform = dynamic_cast<const RectTransform*>(transform());
    if (!rectTransform) return std::nullopt;
    const std::optional<Vector2> local = rectTransform->ScreenPointToLocalPoint(screen);
    if (!local) return std::nullopt;
    const bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
    const bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    const Rect area = rectTransform->rect();
    const float length = horizontal ? area.width : area.height;
    // Written as a negation so that a NaN length is refused too.
    if (!(length > 0.0f)) return std::nullopt;
    // With area.x -50, width 200 and local x 0, place is 50 / 200 = 0.25, or 0.75 when reversed.
    const float place =
        Mathf::Clamp01(horizontal ? (local->x - area.x) / length : (local->y - area.y) / length);
    return reversed ? 1.0f - place : place;
}

}  // namespace fern::platform
