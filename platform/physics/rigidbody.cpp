#include "platform/physics/rigidbody.h"

#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"

namespace fern::platform {

Vector3 Rigidbody::position() const {
    return transform()->position();
}

Quaternion Rigidbody::rotation() const {
    return transform()->rotation();
}

void Rigidbody::MovePosition(Vector3 position) {
    pendingPosition_ = position;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    pendingRotation_ = rotation;
}

void Rigidbody::ApplyMoves() {
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    if (pendingPosition_) transform()->SetPosition(*pendingPosition_);
    if (pendingRotation_) transform()->SetRotation(*pendingRotation_);
    pendingPosition_.reset();
    pendingRotation_.reset();
}

void Rigidbody::Simulate() {
    for (Rigidbody* body : FindObjectsOfType<Rigidbody>())
        body->ApplyMoves();
}

}  // namespace fern::platform
