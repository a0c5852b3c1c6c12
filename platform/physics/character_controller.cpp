/*
 * A move is one addition to the world position, then a clamp to the floor; a rising move never
 * counts as grounded.
 */
#include "platform/physics/character_controller.h"

#include "platform/objects/transform.h"

namespace fern::platform {

void CharacterController::Move(Vector3 motion) {
    Vector3 position = transform()->position() + motion;
    grounded_ = position.y <= groundHeight && motion.y <= 0.0f;
    if (position.y < groundHeight) position.y = groundHeight;
    transform()->SetPosition(position);
}

}  // namespace fern::platform
