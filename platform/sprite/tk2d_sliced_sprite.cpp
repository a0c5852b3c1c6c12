#include "platform/sprite/tk2d_sliced_sprite.h"

namespace fern::platform {

bool Tk2dSlicedSprite::ReadProperty(std::string_view name, PropertyValue& out) const {
    if (name != "dimensions") return Tk2dBaseSprite::ReadProperty(name, out);
    out = dimensions_;
    return true;
}

bool Tk2dSlicedSprite::WriteProperty(std::string_view name, const PropertyValue& value) {
    if (name != "dimensions") return Tk2dBaseSprite::WriteProperty(name, value);
    const auto* dimensions = std::get_if<Vector2>(&value);
    if (!dimensions) return false;
    dimensions_ = *dimensions;
    return true;
}

}  // namespace fern::platform
