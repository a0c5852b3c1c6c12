/*
 * Holds progress within 0 to 1, taking NaN as 0, and announces completion.
 */
#include "platform/sprite/tk2d_ui_progress_bar.h"

#include <cmath>

#include "platform/objects/property_table.h"

namespace fern::platform {

void Tk2dUIProgressBar::SetValue(float value) {
    const float was = value_;
    value_ = std::isnan(value) ? 0.0f : Mathf::Clamp01(value);
    // Going from 0.5 to 1 notifies; setting 1 again does not.
    if (value_ == 1.0f && was < 1.0f) OnProgressComplete.Invoke();
}

void Tk2dUIProgressBar::RegisterProperties(PropertyTable& table) {
    table.Property("value", &Tk2dUIProgressBar::value, &Tk2dUIProgressBar::SetValue);
}

}  // namespace fern::platform
