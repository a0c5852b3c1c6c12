/*
 * Reads and writes the pose of the object's transform, either at once or through pending values
 * that ApplyMoves hands over.
 */
#include "platform/physics2d/rigidbody_2d.h"

#include "platform/objects/engine.h"
#include "platform/objects/transform.h"
#include "platform/physics2d/physics_2d.h"

namespace fern::platform {

Vector2 Rigidbody2D::position() const {
    return transform()->position();
}

void Rigidbody2D::SetPosition(Vector2 position) {
    const float z = transform()->position().z;
    transform()->SetPosition({position.x, position.y, z});
}

float Rigidbody2D::rotation() const {
    return transform()->eulerAngles().z;
}

void Rigidbody2D::SetRotation(float degrees) {
    // The whole rotation is replaced, so any tilt about x or y is lost.
    transform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, degrees));
}

void Rigidbody2D::MovePosition(Vector2 position) {
    pendingPosition_ = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    pendingRotation_ = degrees;
}

void Rigidbody2D::ApplyMoves() {
    if (pendingPosition_) SetPosition(*pendingPosition_);
    if (pendingRotation_) SetRotation(*pendingRotation_);
    // Without clearing, every later step would put the body back here, undoing moves made since.
    pendingPosition_.reset();
    pendingRotation_.reset();
}

}  // namespace fern::platform
