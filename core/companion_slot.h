#pragma once

#include "platform/base/enum_names.h"

namespace fern::core {

// The three companion slots; the member names begin the slot keys. 0 stands for "no free slot".
enum class CompanionSlot { CompanionSlot1 = 1, CompanionSlot2 = 2, CompanionSlot3 = 3 };

constexpr auto EnumNamesOf(CompanionSlot) {
    return platform::MakeEnumTable<CompanionSlot>({
        {CompanionSlot::CompanionSlot1, "CompanionSlot1"},
        {CompanionSlot::CompanionSlot2, "CompanionSlot2"},
        {CompanionSlot::CompanionSlot3, "CompanionSlot3"},
    });
}

}  // namespace fern::core
