#pragma once

#include <string_view>

namespace fern::content {

// The skeleton data of the practice units: the base animations every unit plays and an attack whose hit
// is keyed halfway through.
struct BattleSkeletons {
    static constexpr std::string_view drillHero = "DrillHeroSkeleton";
    static constexpr std::string_view drillEnemy = "DrillEnemySkeleton";
    // Where the attack's hit lands, and its length.
    static constexpr float attackHitTime = 0.25f;
    static constexpr float attackLength = 0.5f;

    static void RegisterAll();
};

}  // namespace fern::content
