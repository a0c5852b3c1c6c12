/*
 * Builds one text line from a hit's result and sends it to the info log. Write asks NameOf for the
 * target's label, which gains a slot prefix only when the name alone would be ambiguous.
 */
#include "battle/units/hit_log.h"

#include <algorithm>
#include <string>

#include "platform/base/log.h"
#include "platform/objects/transform.h"

namespace fern::battle {

namespace {

// Units of that name in the slots beside the unit's own.
int HitLogNamesakes(const platform::Transform& slots, const std::string& name) {
    int count = 0;
    for (const platform::Transform* slot : slots.children())
        for (const platform::Transform* unit : slot->children())
            if (unit->gameObject()->name() == name) ++count;
    return count;
}

}  // namespace

std::string HitLog::NameOf(const platform::GameObject& unit) {
    const platform::Transform* slot = unit.transform()->parent();
    const platform::Transform* slots = slot ? slot->parent() : nullptr;
    // The count includes the unit itself, so a namesake exists only from 2 up. A unit without two
    // levels of parents keeps its plain name.
    if (!slots || HitLogNamesakes(*slots, unit.name()) < 2) return unit.name();
    return slot->gameObject()->name() + "/" + unit.name();
}

void HitLog::Write(const platform::GameObject& target, const core::HitInfo& hit, bool dodged, int hpLeft) {
    const bool heal = hit.kind == core::HitInfo::healKind;
    std::string line = (heal ? "Heal " : "Hit ") + NameOf(target) + ": ";
    // A dodge leaves out the amount, the flags and the remaining hit points.
    if (dodged) {
        line += "dodged";
    } else {
        line += std::to_string(hit.amount);
        if (hit.critical) line += " critical";
        if (hit.stun) line += " stun";
        // A critical hit of 12 that leaves -3 ends in "12 critical, 0 hp left".
        line += ", " + std::to_string(std::max(hpLeft, 0)) + " hp left";
    }
    platform::Log::Info(line);
}

}  // namespace fern::battle
