#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace fern::platform {

// One sprite of a collection: its name and its size in world units at scale one.
struct SpriteDefinition {
    std::string name;
    Vector2 size{1.0f, 1.0f};
};

// The sprite kit's atlas: sprites by name and by id (their index). `content/` registers collections with
// Resources::Register<SpriteCollection> under the collection's name.
struct SpriteCollection {
    std::string name;
    std::vector<SpriteDefinition> sprites;

    // The id of the first sprite of that name, or -1.
    int GetSpriteIdByName(std::string_view spriteName) const;
    bool IsValidSpriteId(int id) const { return id >= 0 && id < static_cast<int>(sprites.size()); }
    // The definition of a valid id, else null.
    const SpriteDefinition* Definition(int id) const;
};

}  // namespace fern::platform
