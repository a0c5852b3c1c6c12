#include "platform/render/gui_text.h"

#include <optional>

#include "platform/render/color_properties.h"

namespace fern::platform {

bool GUIText::ReadProperty(std::string_view name, PropertyValue& out) const {
    return ColorProperties::Read(name, material_.color(), out);
}

bool GUIText::WriteProperty(std::string_view name, const PropertyValue& value) {
    const std::optional<Color> color = ColorProperties::Written(name, value, material_.color());
    if (color) material_.SetColor(*color);
    return color.has_value();
}

}  // namespace fern::platform
