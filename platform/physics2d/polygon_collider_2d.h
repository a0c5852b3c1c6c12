#pragma once

#include <vector>

#include "platform/objects/transform.h"
#include "platform/physics2d/collider_2d.h"

namespace fern::platform {

// A closed outline through `points` (local space, moved by `offset`); it may be concave. Fewer than three
// points cover nothing.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vector2> points;

    ColliderShape2D WorldShape() const override;
};

}  // namespace fern::platform
