/*
 * Keeps a value inside a range that may change at run time: each setting's setter stores it, then
 * reruns the base's set path, which calls back into Constrain.
 */
#include "platform/canvas/slider.h"

#include <cmath>

#include "platform/objects/property_table.h"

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
    // Equal bounds would divide by zero below.
    if (minValue_ == maxValue_) return 0.0f;
    return Mathf::Clamp01((value() - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, value));
}

float Slider::Constrain(float input) const {
    const float clamped = Mathf::Clamp(input, minValue_, maxValue_);
    // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return wholeNumbers_ ? std::nearbyint(clamped) : clamped;
}

void Slider::RegisterProperties(PropertyTable& table) {
    SlidingSelectable::RegisterProperties(table);
    table.Property("normalizedValue", &Slider::normalizedValue, &Slider::SetNormalizedValue);
}

}  // namespace fern::platform
