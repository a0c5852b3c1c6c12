/*
 * Keeps a number within two limits and turns code calls, pointer presses and drags, and named
 * property writes into it. They all end in Set, which drops NaN, clamps, rounds if asked, compares
 * with the stored value, then stores and notifies. Normalised input is first spread over the
 * limits, so it meets the same checks.
 */
#include "platform/slider.h"

#include <cmath>
#include <optional>

#include "platform/log.h"

namespace fern::platform {

void Slider::SetMinValue(float value) {
    minValue_ = value;
    // Runs the current value through the new limit: in a range of 0 to 10, value 2 with a new
    // minimum of 5 becomes 5 and listeners are told.
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // Equal limits would make the division below 0 by 0.
    if (minValue_ == maxValue_) return 0.0f;
    return Mathf::Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, value));
}

float Slider::ClampValue(float input) const {
    const float clamped = Mathf::Clamp(input, minValue_, maxValue_);
    return wholeNumbers_ ? std::nearbyint(clamped) : clamped;
}

void Slider::Set(float input, bool notify) {
    // NaN compares unequal even to itself, so the equality test below could not stop it.
    if (std::isnan(input)) {
        Log::Warning("Slider '" + name() + "': a value that is not a number was ignored");
        return;
    }
    const float clamped = ClampValue(input);
    if (clamped == value_) return;
    // Stored before listeners run, so one that reads value() sees the new number.
    value_ = clamped;
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    const bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
    const bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    if (const std::optional<float> place = PointerPlace(eventData.position, horizontal, reversed))
        SetNormalizedValue(*place);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsUsable()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsUsable()) UpdateDrag(eventData);
}

bool Slider::ReadProperty(std::string_view name, PropertyValue& out) const {
    if (name == "value") {
        out = value_;
    } else if (name == "normalizedValue") {
        out = normalizedValue();
    } else {
        return false;
    }
    return true;
}

bool Slider::WriteProperty(std::string_view name, const PropertyValue& value) {
    // A property holding another type than float is refused before its name is looked at.
    const auto* number = std::get_if<float>(&value);
    if (!number) return false;
    if (name == "value") {
        SetValue(*number);
    } else if (name == "normalizedValue") {
        SetNormalizedValue(*number);
    } else {
        return false;
    }
    return true;
}

}  // namespace fern::platform
