/*
 * Places a world circle from the transform and tells when its radius setting changed.
 */
#include "platform/physics2d/circle_collider_2d.h"

#include <algorithm>
#include <cmath>

#include "platform/objects/transform.h"

namespace fern::platform {

ColliderShape2D CircleCollider2D::WorldShape() const {
    const Vector3 scale = transform()->lossyScale();
    ColliderShape2D shape;
    shape.isCircle = true;
    shape.center = WorldPoint(offset);
    // Absolute values keep a mirrored object's radius positive: 0.5 under scale (-3, 2) gives 1.5.
    shape.radius = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return shape;
}

bool CircleCollider2D::ShapeSettingsChanged() const {
    const bool changed = !SameBits(keptRadius_, radius);
    keptRadius_ = radius;
    return changed;
}

}  // namespace fern::platform
