#pragma once

#include <optional>
#include <vector>

#include "platform/base/math.h"

namespace fern::libs {

// A Catmull-Rom curve through control points: the first and last points only shape the ends, the curve runs
// from points[1] to points[size - 2], one section per pair of neighbours.
class TweenPathSpline {
public:
    // Keeps its own copy, so later changes to the caller's points leave the curve alone.
    explicit TweenPathSpline(std::vector<platform::Vector3> points);

    const std::vector<platform::Vector3>& points() const { return points_; }
    // The point at fraction t of the sections; above 1 the last section runs on. Fewer than four points, a
    // negative or non-finite t, or a t so large the curve runs beyond any number give the origin and a log
    // line.
    platform::Vector3 Interp(float t) const;

    // Control points for a route through `points`: each end mirrored, and a closed route wrapped so it
    // runs smoothly through its closing point. Fewer than two points give none and a log line.
    static std::vector<platform::Vector3> ControlPoints(const std::vector<platform::Vector3>& points);
    static platform::Vector3 Interpolate(const std::vector<platform::Vector3>& control, float t);
    // The same, with none in place of the origin.
    static std::optional<platform::Vector3> TryInterpolate(const std::vector<platform::Vector3>& control,
                                                           float t);
    // Length of the smoothed route through the points, 20 straight pieces per point; 0 without points.
    static float RouteLength(const std::vector<platform::Vector3>& points);
    // The engine's vector equality: nearly equal counts.
    static bool SamePoint(platform::Vector3 a, platform::Vector3 b);

private:
    std::vector<platform::Vector3> points_;
};

}  // namespace fern::libs
