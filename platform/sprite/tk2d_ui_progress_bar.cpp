#include "platform/sprite/tk2d_ui_progress_bar.h"

#include <cmath>

namespace fern::platform {

void Tk2dUIProgressBar::SetValue(float value) {
    const float was = value_;
    value_ = std::isnan(value) ? 0.0f : Mathf::Clamp01(value);
    if (value_ == 1.0f && was < 1.0f) OnProgressComplete.Invoke();
}

bool Tk2dUIProgressBar::ReadProperty(std::string_view name, PropertyValue& out) const {
    if (name != "value") return false;
    out = value_;
    return true;
}

bool Tk2dUIProgressBar::WriteProperty(std::string_view name, const PropertyValue& value) {
    const auto* number = std::get_if<float>(&value);
    if (name != "value" || !number) return false;
    SetValue(*number);
    return true;
}

}  // namespace fern::platform
