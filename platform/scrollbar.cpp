/*
 * Turns pointer positions and direct assignments into a value from 0 to 1. Presses and drags reach
 * SetValue through UpdateDrag, and each change of value passes through Set, which clamps, snaps,
 * drops repeats and then notifies.
 */
#include "platform/scrollbar.h"

#include <cmath>
#include <optional>

#include "platform/log.h"

namespace fern::platform {

void Scrollbar::SetSize(float size) {
    size_ = std::isnan(size) ? 0.0f : Mathf::Clamp01(size);
}

void Scrollbar::SetNumberOfSteps(int steps) {
    numberOfSteps_ = steps < 0 ? 0 : steps;
    // The present value may lie between the new steps, so it is set again to snap it; listeners
    // hear of it if it moves.
    Set(value_, true);
}

void Scrollbar::Set(float input, bool notify) {
    if (std::isnan(input)) {
        Log::Warning("Scrollbar '" + name() + "': a value that is not a number was ignored");
        return;
    }
    float stepped = Mathf::Clamp01(input);
    if (numberOfSteps_ > 1) {
        // Five steps leave four intervals: 0.6 × 4 = 2.4 rounds to 2, giving 0.5. A single step
        // would leave none and divide by zero.
        const float intervals = static_cast<float>(numberOfSteps_ - 1);
        stepped = std::nearbyint(stepped * intervals) / intervals;
    }
    if (stepped == value_) return;
    value_ = stepped;
    // The value is stored first, so a listener that reads value() sees the new one.
    if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
    const bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
    const bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    const std::optional<float> place = PointerPlace(eventData.position, horizontal, reversed);
    const float travel = 1.0f - size_;
    // A handle that fills the bar has no room to travel, and the division below would be by zero.
    if (!place || !(travel > 0.0f)) return;
    // With size 0.2, a place of 0.3 gives (0.3 − 0.1) ÷ 0.8 = 0.25. Near the ends the result
    // leaves 0..1 and Set clamps it.
    SetValue((*place - size_ * 0.5f) / travel);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsUsable()) UpdateDrag(eventData);
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (IsUsable()) UpdateDrag(eventData);
}

bool Scrollbar::ReadProperty(std::string_view name, PropertyValue& out) const {
    if (name == "value") {
        out = value_;
    } else if (name == "size") {
        out = size_;
    } else {
        return false;
    }
    return true;
}

bool Scrollbar::WriteProperty(std::string_view name, const PropertyValue& value) {
    const auto* number = std::get_if<float>(&value);
    if (!number) return false;
    if (name == "value") {
        SetValue(*number);
    } else if (name == "size") {
        SetSize(*number);
    } else {
        return false;
    }
    return true;
}

}  // namespace fern::platform
