#pragma once

#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"

namespace fern::content {

// One stage's enemy layout as data: where its spawn slots stand and what each wave puts into them.
struct StageLayoutPlan {
    // World positions of slots 0, 1, 2, ...
    std::vector<platform::Vector3> slots;
    // Per wave, one prefab name per slot in slot order; an empty name leaves that slot empty. A wave
    // holds at most as many names as there are slots.
    std::vector<std::vector<std::string_view>> waves;
};

// Builds stage layouts under an enemy manager in the form battle::StageLayout describes: call Add once per
// stage, in stage-number order, while the scene is built. The slots are named "Slot0", "Slot1", ...
struct StageLayouts {
    static platform::GameObject* Add(platform::Transform* manager, const StageLayoutPlan& plan);
};

}  // namespace fern::content
