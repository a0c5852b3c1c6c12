#include "platform/render/renderer.h"

#include <optional>

#include "platform/objects/transform.h"
#include "platform/render/color_properties.h"

namespace fern::platform {

namespace {

// A renderer left without materials draws in a new one's colour.
Color MainColor(const std::vector<Material>& materials) {
    return materials.empty() ? Material().color() : materials.front().color();
}

}  // namespace

Material& Renderer::material() {
    if (materials_.empty()) materials_.emplace_back();
    return materials_.front();
}

Bounds Renderer::bounds() const {
    return Bounds(transform() ? transform()->position() : Vector3::zero(), {});
}

bool Renderer::ReadProperty(std::string_view name, PropertyValue& out) const {
    return ColorProperties::Read(name, MainColor(materials_), out);
}

bool Renderer::WriteProperty(std::string_view name, const PropertyValue& value) {
    const std::optional<Color> color = ColorProperties::Written(name, value, MainColor(materials_));
    if (color) material().SetColor(*color);
    return color.has_value();
}

}  // namespace fern::platform
