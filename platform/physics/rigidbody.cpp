#include "platform/physics/rigidbody.h"

#include <vector>

#include "platform/base/statics.h"
#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/objects/transform.h"

namespace fern::platform {

namespace {

// Bodies with a move waiting for the physics step, in the order they were first asked to move, so a step
// costs what was moved, not what exists.
std::vector<Ref<Rigidbody>>& Moving() {
    static std::vector<Ref<Rigidbody>> moving;
    return moving;
}

void ResetMoving() {
    Moving().clear();
}

const bool rigidbodyReset = Statics::Register(&ResetMoving);

}  // namespace

Vector3 Rigidbody::position() const {
    return transform()->position();
}

Quaternion Rigidbody::rotation() const {
    return transform()->rotation();
}

void Rigidbody::MovePosition(Vector3 position) {
    if (!hasPendingMove()) Moving().emplace_back(this);
    pendingPosition_ = position;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!hasPendingMove()) Moving().emplace_back(this);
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
    std::vector<Ref<Rigidbody>> moving;
    moving.swap(Moving());
    for (const Ref<Rigidbody>& body : moving) {
        if (!body) continue;
        body->ApplyMoves();
        // A body on an inactive object keeps its move for a later step.
        if (body->hasPendingMove()) Moving().push_back(body);
    }
}

}  // namespace fern::platform
