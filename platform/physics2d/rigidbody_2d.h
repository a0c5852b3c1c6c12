#pragma once

#include <optional>

#include "platform/base/math.h"
#include "platform/objects/component.h"

namespace fern::platform {

// A rigid body for the 2D colliders on its object and its children. There are no forces or gravity here: a
// body moves by MovePosition and MoveRotation, which take effect at the next physics step (after the next
// fixed update), or by its transform. Only colliders with a body (or touching one) get trigger messages.
// Like the engine's, it has no enabled flag; a body on an inactive object does not move.
class Rigidbody2D : public Component {
public:
    bool isKinematic = false;

    // World x and y of the transform; setting it moves the transform at once, keeping z.
    Vector2 position() const;
    void SetPosition(Vector2 position);
    // World rotation about z in degrees.
    float rotation() const;
    void SetRotation(float degrees);

    // The last call before a physics step wins.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    // Applies the pending moves; the physics step calls it.
    void ApplyMoves();

private:
    std::optional<Vector2> pendingPosition_;
    std::optional<float> pendingRotation_;
};

}  // namespace fern::platform
