#pragma once

#include <string_view>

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

// The member name; empty for a value that is no member.
std::string_view NoticeKindName(NoticeKind kind);

}  // namespace fern::core
