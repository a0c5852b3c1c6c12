#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/math.h"

namespace fern::platform {

// A picture made at run time: width × height pixels, row by row from the bottom-left, all clear at first.
// Pixels set are uploaded by Apply; hasPendingPixels tells whether any wait for it. Points outside are
// ignored on set and read as clear.
class Texture2D {
public:
    Texture2D(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Row by row from the bottom-left; a list of the wrong length is logged and ignored.
    void SetPixels(const std::vector<Color>& colors);
    void Apply() { pendingPixels_ = false; }
    bool hasPendingPixels() const { return pendingPixels_; }

private:
    int width_;
    int height_;
    std::string name_;
    std::vector<Color> pixels_;
    bool pendingPixels_ = false;
};

}  // namespace fern::platform
