#include "battle/units/hit_log.h"

#include <string>

#include "platform/base/log.h"

namespace fern::battle {

void HitLog::Write(const platform::GameObject& target, const core::HitInfo& hit, bool dodged, int hpLeft) {
    const bool heal = hit.kind == core::HitInfo::healKind;
    std::string line = (heal ? "Heal " : "Hit ") + target.name() + ": ";
    if (dodged) {
        line += "dodged";
    } else {
        line += std::to_string(hit.amount);
        if (hit.critical) line += " critical";
        if (hit.stun) line += " stun";
        line += ", " + std::to_string(hpLeft) + " hp left";
    }
    platform::Log::Info(line);
}

}  // namespace fern::battle
