#pragma once

#include "platform/base/math.h"
#include "platform/sprite/tk2d_base_sprite.h"

namespace fern::platform {

// A sprite stretched to any size with its borders kept: drawn at `dimensions` (pixels) rather than at its
// definition's size.
class Tk2dSlicedSprite : public Tk2dBaseSprite {
public:
    Vector2 dimensions() const { return dimensions_; }
    void SetDimensions(Vector2 dimensions) { dimensions_ = dimensions; }

    // The base sprite's names plus dimensions (Vector2).
    static void RegisterProperties(PropertyTable& table);

private:
    Vector2 dimensions_{50.0f, 50.0f};
};

}  // namespace fern::platform
