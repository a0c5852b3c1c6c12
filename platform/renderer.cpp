/*
 * Gives a renderer its first material, its bounds and access to its main colour by property name.
 * Reading takes white when there is no material and creates none; writing goes through material(),
 * which adds one to an empty list.
 */
#include "platform/renderer.h"

#include "platform/transform.h"

namespace fern::platform {

Material& Renderer::material() {
    if (materials_.empty()) materials_.emplace_back();
    return materials_.front();
}

Bounds Renderer::bounds() const {
    return Bounds(transform() ? transform()->position() : Vector3::zero(), {});
}

bool Renderer::ReadProperty(std::string_view name, PropertyValue& out) const {
    if (name != "color" && name != "alpha") return false;
    const Color color = materials_.empty() ? Color::white() : materials_.front().color();
    if (name == "color") {
        out = color;
    } else {
        out = color.a;
    }
    return true;
}

bool Renderer::WriteProperty(std::string_view name, const PropertyValue& value) {
    if (const auto* c = std::get_if<Color>(&value); c && name == "color") {
        material().SetColor(*c);
    } else if (const auto* a = std::get_if<float>(&value); a && name == "alpha") {
        // The present colour is read first so that red, green and blue survive a change of alpha.
        Color color = material().color();
        color.a = *a;
        material().SetColor(color);
    } else {
        return false;
    }
    return true;
}

}  // namespace fern::platform
