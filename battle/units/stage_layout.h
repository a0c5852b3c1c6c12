#pragma once

#include "platform/objects/behaviour.h"

namespace fern::battle {

// Marks one stage's enemy layout below an enemy manager. The layout format:
//
//   EnemyManager object, named "EnemyManager" (ordinary stages) or "TokenEnemyManager" (token stages)
//     StageLayout objects, inactive, one per stage: the n-th StageLayout in hierarchy order (inactive ones
//     counted) belongs to the stage whose number is n; the manager switches on only that one.
//       WaveSpawner (on the layout object itself or on an object below it), with its waves
//         spawn slots: every active transform below the spawner, depth first, are slots 0, 1, 2, ...;
//         entry i of a wave spawns into slot i, an empty entry leaves its slot empty.
//
// content/StageLayouts builds one from a list of slot positions and waves of prefab names.
class StageLayout : public platform::Behaviour {};

}  // namespace fern::battle
