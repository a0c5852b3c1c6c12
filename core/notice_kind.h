#pragma once

#include "platform/base/enum_names.h"

namespace fern::core {

// The notices of MessageEvents::ShowNotice. Each member name is also the name of the notice pop-up's
// child object that shows it.
enum class NoticeKind {
    BagFull = 0,
    RespecCoinsShort = 1,
    GemsShort = 2,
    FormationEmpty = 3,
    // Nothing raises it.
    Reserved = 4,
    TokensShort = 5,
    NoNetwork = 6,
    CompanionSlotsFull = 7,
};

constexpr auto EnumNamesOf(NoticeKind) {
    return platform::MakeEnumTable<NoticeKind>({
        {NoticeKind::BagFull, "BagFull"},
        {NoticeKind::RespecCoinsShort, "RespecCoinsShort"},
        {NoticeKind::GemsShort, "GemsShort"},
        {NoticeKind::FormationEmpty, "FormationEmpty"},
        {NoticeKind::Reserved, "Reserved"},
        {NoticeKind::TokensShort, "TokensShort"},
        {NoticeKind::NoNetwork, "NoNetwork"},
        {NoticeKind::CompanionSlotsFull, "CompanionSlotsFull"},
    });
}

}  // namespace fern::core
