/*
 * Names a companion kind by a switch over string literals, so the returned view stays valid for
 * the whole run. EnumNamesOf spells the same names again, and both have to change together.
 */
#include "core/companion_kind.h"

namespace fern::core {

std::string_view CompanionKindName(CompanionKind kind) {
    switch (kind) {
        case CompanionKind::None:
            return "None";
        case CompanionKind::Companion1:
            return "Companion1";
        case CompanionKind::Companion2:
            return "Companion2";
        case CompanionKind::Companion3:
            return "Companion3";
        case CompanionKind::Companion4:
            return "Companion4";
        case CompanionKind::Companion5:
            return "Companion5";
        case CompanionKind::Companion6:
            return "Companion6";
        case CompanionKind::Companion7:
            return "Companion7";
    }
    // Reached only by a cast number such as 8.
    return {};
}

}  // namespace fern::core
