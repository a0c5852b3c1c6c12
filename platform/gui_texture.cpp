/*
 * Exposes a colour, and its alpha alone, as named properties.
 */
#include "platform/gui_texture.h"

namespace fern::platform {

bool GUITexture::ReadProperty(std::string_view name, PropertyValue& out) const {
    if (name == "color") {
        out = color_;
    } else if (name == "alpha") {
        out = color_.a;
    } else {
        return false;
    }
    return true;
}

bool GUITexture::WriteProperty(std::string_view name, const PropertyValue& value) {
    // Name and held type must both match: a float sent to "color" fails both tests and returns
    // false with nothing changed.
    if (const auto* c = std::get_if<Color>(&value); c && name == "color") {
        color_ = *c;
    } else if (const auto* a = std::get_if<float>(&value); a && name == "alpha") {
        color_.a = *a;
    } else {
        return false;
    }
    return true;
}

}  // namespace fern::platform
