#pragma once

namespace fern::content {

// The parts every battle scene has alike, the real one and the practice one: the effect spawner with its
// number and marker prefabs, and the drag's aim line resting at its default size until a hero is dragged.
struct BattleRig {
    static void AddEffectSpawner();
    static void AddAimLine();
};

}  // namespace fern::content
