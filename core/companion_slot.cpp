/*
 * Names a slot by a switch; 0, the value for no free slot, has no case and gives an empty view.
 */
#include "core/companion_slot.h"

namespace fern::core {

std::string_view CompanionSlotName(CompanionSlot slot) {
    switch (slot) {
        case CompanionSlot::CompanionSlot1:
            return "CompanionSlot1";
        case CompanionSlot::CompanionSlot2:
            return "CompanionSlot2";
        case CompanionSlot::CompanionSlot3:
            return "CompanionSlot3";
    }
    return {};
}

}  // namespace fern::core
