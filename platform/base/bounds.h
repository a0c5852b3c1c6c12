#pragma once

#include "platform/base/math.h"

namespace fern::platform {

// An axis-aligned box in world space, as the engine reports the extent of colliders and renderers.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    Bounds(Vector3 aCenter, Vector3 size) : center(aCenter), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max);
    // Edges count as inside; with a flat extent (2D bounds) the point's z must match.
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    void Encapsulate(Vector3 point);

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace fern::platform
