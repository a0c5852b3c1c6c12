/*
 * Maps the names "color" and "alpha" onto a single Color, either reading from it or computing the
 * changed one, and leaves the storing to the caller.
 */
#include "platform/render/color_properties.h"

namespace fern::platform {

bool ColorProperties::Read(std::string_view name, Color color, PropertyValue& out) {
    if (name == "color") {
        out = color;
    } else if (name == "alpha") {
        out = color.a;
    } else {
        return false;
    }
    return true;
}

std::optional<Color> ColorProperties::Written(std::string_view name, const PropertyValue& value,
                                              Color color) {
    // The type has to fit the name: a Color given for "alpha" fails both tests and yields none.
    if (const auto* whole = std::get_if<Color>(&value); whole && name == "color") return *whole;
    if (const auto* alpha = std::get_if<float>(&value); alpha && name == "alpha") {
        color.a = *alpha;
        return color;
    }
    return std::nullopt;
}

}  // namespace fern::platform
