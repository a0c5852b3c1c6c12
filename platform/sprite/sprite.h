#pragma once

#include <string>

#include "platform/base/math.h"

namespace fern::platform {

// A picture asset as canvas images and sprite renderers show it. `content/` registers sprites with
// Resources::Register<Sprite> under their resource names; `name` is the sprite's own name, which the game
// reads back (an image "shows the sprite named X").
struct Sprite {
    std::string name;
    // Size in world units at scale one (a sprite renderer's bounds); canvas images take their size from
    // their rect instead.
    Vector2 size{1.0f, 1.0f};
};

}  // namespace fern::platform
