/*
 * Stores a text mesh's text, font, colour and scale, and raises needsCommit_ when one of them
 * really changes. Setting an equal value returns early, so repeating the same call every frame
 * asks for no new commit. Property writes go through the same setters and so follow the same rule.
 */
#include "platform/tk2d_text_mesh.h"

#include <utility>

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

// Compares pointers, not contents: a different Font object counts as a change even if it is
// identical.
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
    if (name == "color") {
        out = color_;
    } else if (name == "alpha") {
        out = color_.a;
    } else if (name == "scale") {
        out = scale_;
    } else {
        return false;
    }
    return true;
}

bool Tk2dTextMesh::WriteProperty(std::string_view name, const PropertyValue& value) {
    if (const auto* c = std::get_if<Color>(&value); c && name == "color") {
        SetColor(*c);
    } else if (const auto* a = std::get_if<float>(&value); a && name == "alpha") {
        // Alpha is written as a whole colour through SetColor, since assigning color_.a directly
        // would skip the commit flag.
        SetColor({color_.r, color_.g, color_.b, *a});
    } else if (const auto* s = std::get_if<Vector3>(&value); s && name == "scale") {
        SetScale(*s);
    } else {
        return false;
    }
    return true;
}

}  // namespace fern::platform
