/*
 * Looks sprites up by linear name search or by range-checked index; a failed search's -1 therefore
 * yields a null definition.
 */
#include "platform/sprite/sprite_collection.h"

namespace fern::platform {

int SpriteCollection::GetSpriteIdByName(std::string_view spriteName) const {
    for (std::size_t i = 0; i < sprites.size(); ++i)
        if (sprites[i].name == spriteName) return static_cast<int>(i);
    return -1;
}

const SpriteDefinition* SpriteCollection::Definition(int id) const {
    return IsValidSpriteId(id) ? &sprites[static_cast<std::size_t>(id)] : nullptr;
}

}  // namespace fern::platform
