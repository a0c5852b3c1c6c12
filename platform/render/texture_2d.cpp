/*
 * Holds the pixels in one flat array, with (x, y) at y × width + x. A write that is accepted
 * raises the pending flag, which stays up until Apply.
 */
#include "platform/render/texture_2d.h"

#include <cstddef>

#include "platform/base/log.h"

namespace fern::platform {

Texture2D::Texture2D(int width, int height)
    : width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height) {
    if (width < 0 || height < 0) Log::Warning("Texture2D: a negative size was made empty");
    // Widening each factor before multiplying keeps a large picture's pixel count from overflowing
    // int.
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color::clear());
}

Color Texture2D::GetPixel(int x, int y) const {
    // Both axes are checked because the flat index alone would not catch it: x equal to the width
    // would land on the first pixel of the next row.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
        color;
    pendingPixels_ = true;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    if (colors.size() != pixels_.size()) {
        Log::Warning("Texture2D '" + name_ + "': " + std::to_string(colors.size()) + " colours for " +
                     std::to_string(pixels_.size()) + " pixels; ignored");
        return;
    }
    pixels_ = colors;
    pendingPixels_ = true;
}

}  // namespace fern::platform
