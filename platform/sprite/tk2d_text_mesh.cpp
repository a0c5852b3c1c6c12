/*
 * Stores the text settings and raises needsCommit_ when a setter receives a different value. The
 * flag stays up until Commit, even if the old value is put back first.
 */
#include "platform/sprite/tk2d_text_mesh.h"

#include <optional>
#include <utility>

#include "platform/objects/property_table.h"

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
    // Compares pointers, so a separate font object with equal contents still counts as a change.
    if (font == font_) return;
    font_ = std::move(font);
    needsCommit_ = true;
}

void Tk2dTextMesh::SetScale(Vector3 scale) {
    if (scale == scale_) return;
    scale_ = scale;
    needsCommit_ = true;
}

void Tk2dTextMesh::RegisterProperties(PropertyTable& table) {
    table.ColorAndAlpha(&Tk2dTextMesh::color, &Tk2dTextMesh::SetColor);
    table.Property("scale", &Tk2dTextMesh::scale, &Tk2dTextMesh::SetScale);
}

}  // namespace fern::platform
