#include "platform/render/light.h"

#include <optional>

#include "platform/render/color_properties.h"

namespace fern::platform {

bool Light::ReadProperty(std::string_view name, PropertyValue& out) const {
    if (name != "intensity") return ColorProperties::Read(name, color_, out);
    out = intensity_;
    return true;
}

bool Light::WriteProperty(std::string_view name, const PropertyValue& value) {
    if (name == "intensity") {
        const auto* intensity = std::get_if<float>(&value);
        if (intensity) intensity_ = *intensity;
        return intensity != nullptr;
    }
    const std::optional<Color> color = ColorProperties::Written(name, value, color_);
    if (color) color_ = *color;
    return color.has_value();
}

}  // namespace fern::platform
