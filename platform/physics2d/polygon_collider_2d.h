#pragma once

#include <vector>

#include "platform/objects/transform.h"
#include "platform/physics2d/collider_2d.h"

namespace fern::platform {

// A closed outline through `points` (local space, moved by `offset`); it may be concave. Fewer than three
// points cover nothing, and so do more than Outline2D::kCapacity (logged once).
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vector2> points;

    ColliderShape2D WorldShape() const override;

protected:
    bool ShapeSettingsChanged() const override;

private:
    mutable bool warnedTooManyPoints_ = false;
    // The points of the last shape; their buffer is reused, so keeping them allocates only as it grows.
    mutable std::vector<Vector2> keptPoints_;
};

}  // namespace fern::platform
