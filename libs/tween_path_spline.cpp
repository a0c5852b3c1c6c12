/*
 * Turns a list of points into a smooth curve and measures it. ControlPoints adds a point at each
 * end of a raw route; TryInterpolate picks four neighbouring control points for a fraction and
 * evaluates a cubic between the middle two. Interp uses the stored points as they are, so they
 * must already include the two end points.
 */
#include "libs/tween_path_spline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "platform/base/log.h"

namespace fern::libs {

using platform::Vector3;

TweenPathSpline::TweenPathSpline(std::vector<Vector3> points) : points_(std::move(points)) {}

Vector3 TweenPathSpline::Interp(float t) const {
    return Interpolate(points_, t);
}

std::vector<Vector3> TweenPathSpline::ControlPoints(const std::vector<Vector3>& points) {
    const std::size_t n = points.size();
    if (n < 2) {
        platform::Log::Error("Tween route: a route needs two points or more");
        return {};
    }
    std::vector<Vector3> control(n + 2);
    std::copy(points.begin(), points.end(), control.begin() + 1);
    // Each extra point lies as far beyond its end as the neighbour lies before it: points at x 0
    // and 10 get extras at -10 and 20.
    control[0] = control[1] + (control[1] - control[2]);
    control[n + 1] = control[n] + (control[n] - control[n - 1]);
    // Runs after the mirroring because it replaces both extra points with the neighbours across
    // the join, which gives start and end the same direction.
    if (SamePoint(control[1], control[n])) {
        control[0] = control[n - 1];
        control[n + 1] = control[2];
    }
    return control;
}

Vector3 TweenPathSpline::Interpolate(const std::vector<Vector3>& control, float t) {
    return TryInterpolate(control, t).value_or(Vector3{});
}

std::optional<Vector3> TweenPathSpline::TryInterpolate(const std::vector<Vector3>& control, float t) {
    if (control.size() < 4) {
        platform::Log::Error("Tween route: a curve needs four control points");
        return std::nullopt;
    }
    // The negated test also refuses NaN, which fails every ordered comparison.
    if (!(t >= 0.0f) || !std::isfinite(t)) {
        platform::Log::Error("Tween route: the fraction " + std::to_string(t) +
                             " is not a finite number of 0 or more; it is refused");
        return std::nullopt;
    }
    const int sections = static_cast<int>(control.size()) - 3;
    // The section is chosen before it becomes an index: a huge fraction's section number is beyond int.
    const float section =
        std::min(std::floor(t * static_cast<float>(sections)), static_cast<float>(sections - 1));
    const int i = static_cast<int>(section);
    // Five control points make two sections: t 0.5 gives section 1 with u 0, the third control
    // point; t 1 stays in section 1 with u 1, the fourth.
    const float u = t * static_cast<float>(sections) - section;
    const auto at = static_cast<std::size_t>(i);
    const Vector3 a = control[at];
    const Vector3 b = control[at + 1];
    const Vector3 c = control[at + 2];
    const Vector3 d = control[at + 3];
    const Vector3 point = 0.5f * ((-a + 3.0f * b - 3.0f * c + d) * (u * u * u) +
                                  (2.0f * a - 5.0f * b + 4.0f * c - d) * (u * u) + (-a + c) * u + 2.0f * b);
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) {
        platform::Log::Error("Tween route: the fraction " + std::to_string(t) +
                             " runs the curve beyond any number; it is refused");
        return std::nullopt;
    }
    return point;
}

float TweenPathSpline::RouteLength(const std::vector<Vector3>& points) {
    if (points.empty()) return 0.0f;
    const std::vector<Vector3> control = ControlPoints(points);
    if (control.empty()) return 0.0f;
    const int pieces = 20 * static_cast<int>(points.size());
    Vector3 previous = Interpolate(control, 0.0f);
    float length = 0.0f;
    for (int i = 1; i <= pieces; ++i) {
        // Dividing afresh for each piece makes the last fraction exactly 1, so the length reaches
        // the last point without summed rounding.
        const Vector3 point = Interpolate(control, static_cast<float>(i) / static_cast<float>(pieces));
        length += Vector3::Distance(previous, point);
        previous = point;
    }
    return length;
}

bool TweenPathSpline::SamePoint(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    // The distance is squared, so the limit is about 0.00001 units.
    return d.x * d.x + d.y * d.y + d.z * d.z < 9.99999944e-11f;
}

}  // namespace fern::libs
