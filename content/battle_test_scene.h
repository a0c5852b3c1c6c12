#pragma once

#include <string_view>

#include "content/data_record.h"
#include "content/unit_prefabs.h"

namespace fern::content {

struct ContentData;

// A small battle: camera, hero roster, effect spawner and one enemy manager, with practice heroes on the
// left and practice enemies spawned into slots on the right when the scene starts. Tests register it under
// the battle scene's name, so the units behave as they do in battle.
//
// With `stages` the enemies come in waves instead, as in the real battle: an ordinary-stage manager holds
// stage 0 (one wave of one enemy) and stage 1 (three waves over three slots: two enemies; slot 0 left
// empty and two enemies; one enemy), a token-stage manager holds stage 0 (one wave of one enemy), and the
// wave banner and the stage-clear popup with three chests end the waves and the stage.
struct BattleTestScene {
    struct Layout {
        // Up to four: hero kinds 1, 2, ... in that order.
        int heroes = 3;
        // Without stages.
        int enemies = 1;
        bool stages = false;
        // The heroes are the kinds' own prefabs rather than practice heroes.
        bool heroKinds = false;
        // The prefab every slot is filled with.
        std::string_view enemyPrefab = UnitPrefabs::drillEnemy;
        // Without stages: slots left empty after the filled ones, for summons.
        int freeSlots = 0;
        // The heroes come from the saved formation instead (their prefabs under the formation's names).
        bool formation = false;
        // The battle HUD canvas with its item bag and skill panel.
        bool hud = false;
    };

    static void Build(Layout layout);

    // Where its camera, heroes and enemy slots stand, from the "practiceField" record.
    struct Field {
        bool read = false;
        float fieldY = 0.0f;
        // The first hero; the others stand `spacing` apart behind it, the enemy slots as far apart.
        float heroX = 0.0f;
        float enemyX = 0.0f;
        float spacing = 0.0f;
        float cameraZ = 0.0f;
    };
    static void ReadField(DataRecord& record, ContentData& data);
    static void CheckField(ContentData& data, DataErrors& errors);
};

}  // namespace fern::content
