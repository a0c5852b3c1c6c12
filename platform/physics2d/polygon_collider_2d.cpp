#include "platform/physics2d/polygon_collider_2d.h"

namespace fern::platform {

ColliderShape2D PolygonCollider2D::WorldShape() const {
    ColliderShape2D shape;
    shape.points.reserve(points.size());
    for (Vector2 point : points)
        shape.points.push_back(WorldPoint(offset + point));
    return shape;
}

}  // namespace fern::platform
