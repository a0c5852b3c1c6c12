#include "platform/canvas/image.h"

#include <cmath>

namespace fern::platform {

const std::string& Image::spriteName() const {
    static const std::string none;
    return sprite_ ? sprite_->name : none;
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

bool Image::ReadProperty(std::string_view name, PropertyValue& out) const {
    if (name != "fillAmount") return Graphic::ReadProperty(name, out);
    out = fillAmount_;
    return true;
}

bool Image::WriteProperty(std::string_view name, const PropertyValue& value) {
    if (name != "fillAmount") return Graphic::WriteProperty(name, value);
    const auto* amount = std::get_if<float>(&value);
    if (!amount) return false;
    SetFillAmount(*amount);
    return true;
}

}  // namespace fern::platform
