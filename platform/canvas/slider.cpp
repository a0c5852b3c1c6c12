#include "platform/canvas/slider.h"

#include <cmath>

namespace fern::platform {

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Reconstrain();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Reconstrain();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Reconstrain();
}

float Slider::normalizedValue() const {
    if (minValue_ == maxValue_) return 0.0f;
    return Mathf::Clamp01((value() - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, value));
}

float Slider::Constrain(float input) const {
    const float clamped = Mathf::Clamp(input, minValue_, maxValue_);
    return wholeNumbers_ ? std::nearbyint(clamped) : clamped;
}

bool Slider::ReadProperty(std::string_view name, PropertyValue& out) const {
    if (name != "normalizedValue") return SlidingSelectable::ReadProperty(name, out);
    out = normalizedValue();
    return true;
}

bool Slider::WriteProperty(std::string_view name, const PropertyValue& value) {
    if (name != "normalizedValue") return SlidingSelectable::WriteProperty(name, value);
    const auto* number = std::get_if<float>(&value);
    if (number) SetNormalizedValue(*number);
    return number != nullptr;
}

}  // namespace fern::platform
