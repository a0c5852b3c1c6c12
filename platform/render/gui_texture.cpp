#include "platform/render/gui_texture.h"

#include <optional>

#include "platform/render/color_properties.h"

namespace fern::platform {

bool GUITexture::ReadProperty(std::string_view name, PropertyValue& out) const {
    return ColorProperties::Read(name, color_, out);
}

bool GUITexture::WriteProperty(std::string_view name, const PropertyValue& value) {
    const std::optional<Color> color = ColorProperties::Written(name, value, color_);
    if (color) color_ = *color;
    return color.has_value();
}

}  // namespace fern::platform
