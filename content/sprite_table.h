#pragma once

namespace fern::content {

// The game's sprites with their sizes: the sprite kit's collections and the canvas images. Each part of the
// game adds the sprites its scenes and prefabs name here.
struct SpriteTable {
    static void RegisterAll();
};

}  // namespace fern::content
