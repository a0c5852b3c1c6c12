#pragma once

#include <string>

#include "core/hit_info.h"
#include "platform/objects/game_object.h"

namespace fern::battle {

// One log line per hit or heal a unit takes, so a battle can be followed in the log. Hit points are shown
// from 0 up, though a unit's own count may run below it.
struct HitLog {
    static void Write(const platform::GameObject& target, const core::HitInfo& hit, bool dodged, int hpLeft);
    // The unit's name; with its slot ("Slot1/Raider", as a script names it) while another unit on the
    // field has the same name.
    static std::string NameOf(const platform::GameObject& unit);
};

}  // namespace fern::battle
