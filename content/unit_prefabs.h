#pragma once

#include <string_view>

namespace fern::content {

// The practice hero and enemy prefabs: real units with bars, markers, a skeleton and a collider.
struct UnitPrefabs {
    static constexpr std::string_view drillHero = "Heroes/DrillHero";
    static constexpr std::string_view drillEnemy = "Enemies/DrillEnemy";

    static void RegisterAll();
};

}  // namespace fern::content
