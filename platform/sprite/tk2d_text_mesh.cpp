#include "platform/sprite/tk2d_text_mesh.h"

#include <optional>
#include <utility>

#include "platform/render/color_properties.h"

namespace fern::platform {

void Tk2dTextMesh::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    needsCommit_ = true;
}

void Tk2dTextMesh::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    needsCommit_ = true;
}

void Tk2dTextMesh::SetFont(std::shared_ptr<const Font> font) {
    if (font == font_) return;
    font_ = std::move(font);
    needsCommit_ = true;
}

void Tk2dTextMesh::SetScale(Vector3 scale) {
    if (scale == scale_) return;
    scale_ = scale;
    needsCommit_ = true;
}

bool Tk2dTextMesh::ReadProperty(std::string_view name, PropertyValue& out) const {
    if (name != "scale") return ColorProperties::Read(name, color_, out);
    out = scale_;
    return true;
}

bool Tk2dTextMesh::WriteProperty(std::string_view name, const PropertyValue& value) {
    if (name == "scale") {
        const auto* scale = std::get_if<Vector3>(&value);
        if (scale) SetScale(*scale);
        return scale != nullptr;
    }
    const std::optional<Color> color = ColorProperties::Written(name, value, color_);
    if (color) SetColor(*color);
    return color.has_value();
}

}  // namespace fern::platform
