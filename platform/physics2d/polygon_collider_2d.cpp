/*
 * Builds a polygon collider's world outline from its local points and detects edits to them by
 * comparing with a kept copy.
 */
#include "platform/physics2d/polygon_collider_2d.h"

#include <algorithm>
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

bool PolygonCollider2D::ShapeSettingsChanged() const {
    // Sizes are compared first because std::equal reads as many kept points as there are current
    // ones.
    const bool changed = keptPoints_.size() != points.size() ||
                         !std::equal(points.begin(), points.end(), keptPoints_.begin(),
                                     [](Vector2 a, Vector2 b) { return SameBits(a, b); });
    // Asking uses up the change: once copied, the same points report false next time.
    if (changed) keptPoints_.assign(points.begin(), points.end());
    return changed;
}

}  // namespace fern::platform
