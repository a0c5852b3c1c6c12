/*
 * Turns the box into four world corners, each transformed on its own, so rotation and uneven scale
 * reach the outline.
 */
#include "platform/physics2d/box_collider_2d.h"

namespace fern::platform {

ColliderShape2D BoxCollider2D::WorldShape() const {
    const Vector2 half = size * 0.5f;
    ColliderShape2D shape;
    // The corners go round the edge, since neighbouring points are read as sides.
    for (Vector2 corner : {Vector2{-half.x, -half.y}, Vector2{half.x, -half.y}, Vector2{half.x, half.y},
                           Vector2{-half.x, half.y}})
        shape.points.push_back(WorldPoint(offset + corner));
    return shape;
}

bool BoxCollider2D::ShapeSettingsChanged() const {
    const bool changed = !SameBits(keptSize_, size);
    keptSize_ = size;
    return changed;
}

}  // namespace fern::platform
