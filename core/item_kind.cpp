/*
 * Gives an item kind's name by a switch; a number outside 0 to 4 cast to the enum matches no case
 * and gives an empty view.
 */
#include "core/item_kind.h"

namespace fern::core {

std::string_view ItemKindName(ItemKind kind) {
    switch (kind) {
        case ItemKind::HealSmall:
            return "HealSmall";
        case ItemKind::HealMedium:
            return "HealMedium";
        case ItemKind::HealLarge:
            return "HealLarge";
        case ItemKind::RageFill:
            return "RageFill";
        case ItemKind::Revive:
            return "Revive";
    }
    return {};
}

}  // namespace fern::core
