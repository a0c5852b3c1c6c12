#pragma once

#include "platform/base/math.h"
#include "platform/objects/behaviour.h"

namespace fern::platform {

// The engine's character controller, headless: moves its object by what it is asked and stands on a level
// floor at `groundHeight` (world y), the only ground the sample scenes have. A move that would take it below
// the floor stops on it and counts as grounded.
class CharacterController : public Behaviour {
public:
    float groundHeight = 0.0f;

    void Move(Vector3 motion);
    // Whether the last move ended on the floor.
    bool isGrounded() const { return grounded_; }

private:
    bool grounded_ = false;
};

}  // namespace fern::platform
