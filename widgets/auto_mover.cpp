/*
 * Moves its object part of the way toward the target on each update.
 */
#include "widgets/auto_mover.h"

#include <algorithm>

#include "platform/objects/game_object.h"
#include "platform/time/time.h"

namespace fern::ui {

void AutoMover::Update() {
    if (!target) return;
    platform::Vector3 goal = target->position() + offset;
    // Clamping the goal and not the position lets an object that starts outside glide in. Each
    // minimum must not exceed its maximum, as std::clamp requires.
    goal.x = std::clamp(goal.x, minBounds.x, maxBounds.x);
    goal.y = std::clamp(goal.y, minBounds.y, maxBounds.y);
    goal.z = std::clamp(goal.z, minBounds.z, maxBounds.z);
    // The cap prevents overshooting after a long frame: 5 * 0.3 = 1.5 becomes 1, which lands on
    // the goal.
    const float factor = std::clamp(speed * platform::Time::deltaTime(), 0.0f, 1.0f);
    const platform::Vector3 from = transform()->position();
    transform()->SetPosition(from + (goal - from) * factor);
}

}  // namespace fern::ui
