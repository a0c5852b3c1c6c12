/*
 * Converts between corners and the stored centre and half-size, and tests or grows boxes through
 * those corners.
 */
#include "platform/base/bounds.h"

#include <algorithm>

namespace fern::platform {

void Bounds::SetMinMax(Vector3 min, Vector3 max) {
    // Half-size comes first because the centre is derived from it: corners 2 and 6 on one axis
    // give extent 2 and centre 4.
    extents = (max - min) * 0.5f;
    center = min + extents;
}

bool Bounds::Contains(Vector3 point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    const Vector3 otherLo = other.min();
    const Vector3 otherHi = other.max();
    // Boxes that only touch count as intersecting, but a gap on one axis is enough to separate
    // them.
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
           lo.z <= otherHi.z && hi.z >= otherLo.z;
}

void Bounds::Encapsulate(Vector3 point) {
    const Vector3 lo = min();
    const Vector3 hi = max();
    // The box only grows: 0 to 2 with a point at 5 becomes 0 to 5.
    SetMinMax({std::min(lo.x, point.x), std::min(lo.y, point.y), std::min(lo.z, point.z)},
              {std::max(hi.x, point.x), std::max(hi.y, point.y), std::max(hi.z, point.z)});
}

}  // namespace fern::platform
