#pragma once

#include "core/hit_info.h"
#include "platform/objects/game_object.h"

namespace fern::battle {

// One log line per hit or heal a unit takes, so a battle can be followed in the log.
struct HitLog {
    static void Write(const platform::GameObject& target, const core::HitInfo& hit, bool dodged, int hpLeft);
};

}  // namespace fern::battle
