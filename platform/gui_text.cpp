/*
 * Exposes the text material's colour, and its alpha alone, as named properties that can be read
 * and written.
 */
#include "platform/gui_text.h"

namespace fern::platform {

bool GUIText::ReadProperty(std::string_view name, PropertyValue& out) const {
    if (name == "color") {
        out = material_.color();
    } else if (name == "alpha") {
        out = material_.color().a;
    } else {
        return false;
    }
    return true;
}

bool GUIText::WriteProperty(std::string_view name, const PropertyValue& value) {
    if (const auto* c = std::get_if<Color>(&value); c && name == "color") {
        material_.SetColor(*c);
    } else if (const auto* a = std::get_if<float>(&value); a && name == "alpha") {
        // The material is changed through a whole colour, so alpha is set on a copy that keeps
        // red, green and blue.
        Color color = material_.color();
        color.a = *a;
        material_.SetColor(color);
    } else {
        return false;
    }
    return true;
}

}  // namespace fern::platform
