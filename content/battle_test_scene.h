#pragma once

namespace fern::content {

// A small battle: camera, hero roster, effect spawner and one enemy manager, with practice heroes on the
// left and practice enemies spawned into slots on the right when the scene starts. Tests register it under
// the battle scene's name, so the units behave as they do in battle.
struct BattleTestScene {
    struct Layout {
        // Up to four: hero kinds 1, 2, ... in that order.
        int heroes = 3;
        int enemies = 1;
    };

    static void Build(Layout layout);
};

}  // namespace fern::content
