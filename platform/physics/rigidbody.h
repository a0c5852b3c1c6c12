#pragma once

#include <optional>

#include "platform/base/math.h"
#include "platform/objects/component.h"

namespace fern::platform {

// A 3D rigid body, only as far as scripted moves go: no forces, no gravity, no collisions. MovePosition and
// MoveRotation take effect at the next physics step (after the next fixed update); the last call before a
// step wins. Like the engine's, it has no enabled flag; a body on an inactive object does not move.
class Rigidbody : public Component {
public:
    bool isKinematic = false;

    Vector3 position() const;
    Quaternion rotation() const;

    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);
    bool hasPendingMove() const { return pendingPosition_ || pendingRotation_; }

    // Applies the pending moves; the physics step calls it.
    void ApplyMoves();
    // The physics step's part for 3D bodies: every body with a pending move, in the order they were asked.
    static void Simulate();

private:
    std::optional<Vector3> pendingPosition_;
    std::optional<Quaternion> pendingRotation_;
};

}  // namespace fern::platform
