#pragma once

#include <vector>

#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::battle {

// One wave of a stage: entry i is the enemy template spawned into slot i; an empty entry leaves its slot
// empty.
struct EnemyWave {
    std::vector<platform::Ref<platform::GameObject>> entries;
};

}  // namespace fern::battle
