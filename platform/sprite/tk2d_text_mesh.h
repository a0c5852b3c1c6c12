#pragma once

#include <memory>
#include <string>

#include "platform/base/math.h"
#include "platform/canvas/font.h"
#include "platform/objects/behaviour.h"

namespace fern::platform {

// The sprite kit's text: a string in a font, tinted and scaled. Setters take effect at once for anyone
// reading them back; Commit rebuilds the mesh, and needsCommit tells whether a change waits for it.
class Tk2dTextMesh : public Behaviour {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    Color color() const { return color_; }
    void SetColor(Color color);
    // None until one is set.
    const std::shared_ptr<const Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<const Font> font);
    Vector3 scale() const { return scale_; }
    void SetScale(Vector3 scale);

    void Commit() { needsCommit_ = false; }
    bool needsCommit() const { return needsCommit_; }

    // color (Color), alpha (float), scale (Vector3).
    static void RegisterProperties(PropertyTable& table);

private:
    std::string text_;
    Color color_ = Color::white();
    std::shared_ptr<const Font> font_;
    Vector3 scale_ = Vector3::one();
    bool needsCommit_ = false;
};

}  // namespace fern::platform
