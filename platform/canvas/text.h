#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/canvas/font.h"
#include "platform/canvas/graphic.h"

namespace fern::platform {

// A canvas text: the string, its font and size, and the Graphic's colour.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // None until one is set.
    const std::shared_ptr<const Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<const Font> font) { font_ = std::move(font); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }

private:
    std::string text_;
    std::shared_ptr<const Font> font_;
    int fontSize_ = 14;
};

}  // namespace fern::platform
