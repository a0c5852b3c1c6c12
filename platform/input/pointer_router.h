#pragma once

namespace fern::platform {

// Routes this frame's pointer events to the 2D colliders under the pointer (the rule is on Collider2D).
// It runs as the input's World router; colliders register it.
struct PointerRouter {
    static void Step();
    static void Reset();
};

}  // namespace fern::platform
