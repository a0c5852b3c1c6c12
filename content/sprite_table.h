#pragma once

#include <string>
#include <vector>

#include "content/data_record.h"
#include "platform/base/math.h"

namespace fern::content {

struct ContentData;

// The game's pictures, one record of type "sprite" in the data files each: sprites of a sprite-kit
// collection (sizes in world units) or canvas images under the sprite prefix (their rects give their
// on-screen size). The equipment items' own pictures come with the items.
struct SpriteTable {
    struct Record {
        std::string id;
        platform::Vector2 size;
        // The sprite-kit collection it belongs to; empty for a canvas image.
        std::string collection;
    };

    static void Read(DataRecord& record, ContentData& data);
    // Every picture the game shows by name has a record.
    static void Check(ContentData& data, DataErrors& errors);

    static void RegisterAll();
};

}  // namespace fern::content
