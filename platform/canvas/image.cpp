/*
 * Image's sprite name lookup, fill limits and property names, added to those of Graphic.
 */
#include "platform/canvas/image.h"

#include <cmath>

#include "platform/objects/property_table.h"

namespace fern::platform {

const std::string& Image::spriteName() const {
    // Static, so the returned reference outlives the call.
    static const std::string none;
    return sprite_ ? sprite_->name : none;
}

void Image::SetFillAmount(float amount) {
    // NaN is turned into 0 before the clamp sees it.
    fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

void Image::RegisterProperties(PropertyTable& table) {
    Graphic::RegisterProperties(table);
    table.Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
}

}  // namespace fern::platform
