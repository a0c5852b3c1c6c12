/*
 * Maps a notice kind to its member name through a switch.
 */
#include "core/notice_kind.h"

namespace fern::core {

// The same names are listed in EnumNamesOf, so a new kind needs an entry in both places. The views
// point at string literals and never dangle.
std::string_view NoticeKindName(NoticeKind kind) {
    switch (kind) {
        case NoticeKind::BagFull:
            return "BagFull";
        case NoticeKind::RespecCoinsShort:
            return "RespecCoinsShort";
        case NoticeKind::GemsShort:
            return "GemsShort";
        case NoticeKind::FormationEmpty:
            return "FormationEmpty";
        case NoticeKind::Reserved:
            return "Reserved";
        case NoticeKind::TokensShort:
            return "TokensShort";
        case NoticeKind::NoNetwork:
            return "NoNetwork";
        case NoticeKind::CompanionSlotsFull:
            return "CompanionSlotsFull";
    }
    // Reached only by a value that matches no enumerator.
    return {};
}

}  // namespace fern::core
