#pragma once

#include <string_view>

namespace fern::content {

// The skeleton data of the practice units: a body, with the animations of their "skeleton" records in the
// data files (the base animations every unit plays and an attack whose hit is keyed halfway through).
struct BattleSkeletons {
    static constexpr std::string_view drillHero = "DrillHeroSkeleton";
    static constexpr std::string_view drillEnemy = "DrillEnemySkeleton";

    static void RegisterAll();
};

}  // namespace fern::content
