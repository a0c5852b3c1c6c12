/*
 * Turns a pointer place along the bar into a scroll value, allowing for the handle's size and
 * optional steps.
 */
#include "platform/canvas/scrollbar.h"

#include <cmath>

#include "platform/objects/property_table.h"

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
    // Five steps make four intervals: 0.6 becomes 2.4, rounds to 2 and gives 0.5.
    return std::nearbyint(clamped * intervals) / intervals;
}

void Scrollbar::FollowPointer(float place) {
    const float travel = 1.0f - size_;
    // A handle filling the bar has no travel, so the value stays and nothing divides by zero.
    if (travel > 0.0f) SetValue((place - size_ * 0.5f) / travel);
}

void Scrollbar::RegisterProperties(PropertyTable& table) {
    SlidingSelectable::RegisterProperties(table);
    table.Property("size", &Scrollbar::size, &Scrollbar::SetSize);
}

}  // namespace fern::platform
