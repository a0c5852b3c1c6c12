/*
 * Converts between a level and the badge that shows it: SpriteName turns 3 into the name "3" and
 * Parse reads it back as 3. BadgeOf finds the image that FromBadge reads.
 */
#include "core/item_level.h"

#include "core/keys.h"
#include "platform/base/log.h"
#include "platform/canvas/image.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/text/number_parser.h"

namespace fern::core {

int ItemLevel::FromBadge(const platform::Image* badge) {
    if (!badge) {
        platform::Log::Warning("ItemLevel: no level badge; the level reads as 0");
        return 0;
    }
    return Parse(badge->spriteName());
}

int ItemLevel::Parse(std::string_view spriteName) {
    const auto level = platform::NumberParser::ParseInt(spriteName);
    if (!level) {
        platform::Log::Warning("ItemLevel: badge sprite '" + std::string(spriteName) +
                               "' is no level number; it reads as 0");
        return 0;
    }
    // Returned as read; maxLevel is not applied here.
    return *level;
}

std::string ItemLevel::SpriteName(int level) {
    return std::to_string(level);
}

platform::Image* ItemLevel::BadgeOf(const platform::Image* slot) {
    if (!slot) return nullptr;
    // The badge object's name is the same text that ends the stored level keys.
    platform::Transform* child = slot->transform()->Find(Keys::itemLevelSuffix);
    return child ? child->gameObject()->GetComponent<platform::Image>() : nullptr;
}

}  // namespace fern::core
