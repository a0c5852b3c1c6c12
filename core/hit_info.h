#pragma once

#include "core/hit_effect_kind.h"

namespace fern::core {

// One hit or heal, passed from the attacker to the target.
struct HitInfo {
    static constexpr int damageKind = 0;
    static constexpr int healKind = 1;

    explicit HitInfo(int hitKind) : kind(hitKind) {}

    // 0 damage, 1 heal.
    int kind = damageKind;
    // The hit effect the receiver's effect spawner shows.
    HitEffectKind effect = HitEffectKind::Slash;
    bool critical = false;
    // The target skips its next action.
    bool stun = false;
    // The target's hit points drop to 0, unless it is a boss.
    bool instantKill = false;
    // Hit points removed (damage) or restored (heal).
    int amount = 0;
};

}  // namespace fern::core
