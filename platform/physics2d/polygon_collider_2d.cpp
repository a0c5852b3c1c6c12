#include "platform/physics2d/polygon_collider_2d.h"

#include <string>

#include "platform/base/log.h"

namespace fern::platform {

ColliderShape2D PolygonCollider2D::WorldShape() const {
    ColliderShape2D shape;
    if (points.size() > Outline2D::kCapacity) {
        if (!warnedTooManyPoints_)
            Log::Warning("PolygonCollider2D on '" + name() + "': more than " +
                         std::to_string(Outline2D::kCapacity) + " points; it covers nothing");
        warnedTooManyPoints_ = true;
        return shape;
    }
    for (Vector2 point : points)
        shape.points.push_back(WorldPoint(offset + point));
    return shape;
}

}  // namespace fern::platform
