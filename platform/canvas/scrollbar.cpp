#include "platform/canvas/scrollbar.h"

#include <cmath>

namespace fern::platform {

void Scrollbar::SetSize(float size) {
    size_ = std::isnan(size) ? 0.0f : Mathf::Clamp01(size);
}

void Scrollbar::SetNumberOfSteps(int steps) {
    numberOfSteps_ = steps < 0 ? 0 : steps;
    Reconstrain();
}

float Scrollbar::Constrain(float input) const {
    const float clamped = Mathf::Clamp01(input);
    if (numberOfSteps_ <= 1) return clamped;
    const float intervals = static_cast<float>(numberOfSteps_ - 1);
    return std::nearbyint(clamped * intervals) / intervals;
}

void Scrollbar::FollowPointer(float place) {
    const float travel = 1.0f - size_;
    if (travel > 0.0f) SetValue((place - size_ * 0.5f) / travel);
}

bool Scrollbar::ReadProperty(std::string_view name, PropertyValue& out) const {
    if (name != "size") return SlidingSelectable::ReadProperty(name, out);
    out = size_;
    return true;
}

bool Scrollbar::WriteProperty(std::string_view name, const PropertyValue& value) {
    if (name != "size") return SlidingSelectable::WriteProperty(name, value);
    const auto* number = std::get_if<float>(&value);
    if (number) SetSize(*number);
    return number != nullptr;
}

}  // namespace fern::platform
