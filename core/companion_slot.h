#pragma once

#include <string_view>

namespace fern::core {

// The three companion slots; the member names begin the slot keys. 0 stands for "no free slot".
enum class CompanionSlot { CompanionSlot1 = 1, CompanionSlot2 = 2, CompanionSlot3 = 3 };

// The member name; empty for a value that is no member.
std::string_view CompanionSlotName(CompanionSlot slot);

}  // namespace fern::core
