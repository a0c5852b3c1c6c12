/*
 * Finds points and lengths on routes, places objects on them and draws them as debug lines.
 * Transform overloads first read world positions through Positions and then continue as the point
 * overloads do. The curve work is left to TweenPathSpline, and nothing is cached here, so
 * RoutePoint and DrawRouteWith build the control points anew on each call. RouteInterpolate
 * instead expects a list that already has its extra end points, as RouteControlPoints returns it.
 */
#include "libs/tween_routes.h"

#include <cstddef>

#include "libs/tween_path_spline.h"
#include "platform/base/log.h"
#include "platform/render/gizmos.h"

namespace fern::libs {

using platform::Transform;
using platform::Vector3;

std::vector<Vector3> TweenRoutes::Positions(const std::vector<Transform*>& route) {
    std::vector<Vector3> points;
    points.reserve(route.size());
    for (Transform* point : route) {
        if (point) {
            points.push_back(point->position());
        } else {
            // Leaving a point out also shifts the fractions of the rest: in a route of four the
            // second point lies at 1/3, but with three left the middle one lies at 1/2.
            platform::Log::Error("Tween route: a point of the route is missing; it is left out");
        }
    }
    return points;
}

float TweenRoutes::RouteLength(const std::vector<Transform*>& route) {
    return TweenPathSpline::RouteLength(Positions(route));
}

float TweenRoutes::RouteLength(const std::vector<Vector3>& route) {
    return TweenPathSpline::RouteLength(route);
}

Vector3 TweenRoutes::RoutePoint(const std::vector<Vector3>& route, float fraction) {
    const std::vector<Vector3> control = TweenPathSpline::ControlPoints(route);
    return control.empty() ? Vector3{} : TweenPathSpline::Interpolate(control, fraction);
}

Vector3 TweenRoutes::RoutePoint(const std::vector<Transform*>& route, float fraction) {
    return RoutePoint(Positions(route), fraction);
}

void TweenRoutes::PlaceOnRoute(platform::GameObject* subject, const std::vector<Vector3>& route,
                               float fraction) {
    // A null object becomes a null transform, so the Transform overload reports both cases in one
    // place.
    PlaceOnRoute(subject ? subject->transform() : nullptr, route, fraction);
}

void TweenRoutes::PlaceOnRoute(platform::GameObject* subject, const std::vector<Transform*>& route,
                               float fraction) {
    // Positions runs before the subject is checked, so missing points are logged even when there
    // is no subject.
    PlaceOnRoute(subject ? subject->transform() : nullptr, Positions(route), fraction);
}

void TweenRoutes::PlaceOnRoute(Transform* subject, const std::vector<Vector3>& route, float fraction) {
    if (!subject) {
        platform::Log::Error("Tween route: no object to place on the route");
        return;
    }
    // A refused route or fraction comes back as the origin, and the subject is moved there.
    subject->SetPosition(RoutePoint(route, fraction));
}

void TweenRoutes::PlaceOnRoute(Transform* subject, const std::vector<Transform*>& route, float fraction) {
    PlaceOnRoute(subject, Positions(route), fraction);
}

// A caller that samples one route often can extend it once here and pass the result to
// RouteInterpolate, where RoutePoint would rebuild it for each fraction.
std::vector<Vector3> TweenRoutes::RouteControlPoints(const std::vector<Vector3>& points) {
    return TweenPathSpline::ControlPoints(points);
}

Vector3 TweenRoutes::RouteInterpolate(const std::vector<Vector3>& control, float fraction) {
    return TweenPathSpline::Interpolate(control, fraction);
}

void TweenRoutes::DrawSegments(const std::vector<Vector3>& points, platform::Color colour) {
    DrawSegmentsWith(points, colour, gizmoMethod);
}
void TweenRoutes::DrawSegments(const std::vector<Transform*>& points, platform::Color colour) {
    DrawSegmentsWith(Positions(points), colour, gizmoMethod);
}
void TweenRoutes::DrawSegmentsGizmo(const std::vector<Vector3>& points, platform::Color colour) {
    DrawSegmentsWith(points, colour, gizmoMethod);
}
void TweenRoutes::DrawSegmentsGizmo(const std::vector<Transform*>& points, platform::Color colour) {
    DrawSegmentsWith(Positions(points), colour, gizmoMethod);
}
void TweenRoutes::DrawSegmentsEditorOnly(const std::vector<Vector3>& points, platform::Color colour) {
    DrawSegmentsWith(points, colour, editorOnlyMethod);
}
void TweenRoutes::DrawSegmentsEditorOnly(const std::vector<Transform*>& points, platform::Color colour) {
    DrawSegmentsWith(Positions(points), colour, editorOnlyMethod);
}
void TweenRoutes::DrawRoute(const std::vector<Vector3>& points, platform::Color colour) {
    DrawRouteWith(points, colour, gizmoMethod);
}
void TweenRoutes::DrawRoute(const std::vector<Transform*>& points, platform::Color colour) {
    DrawRouteWith(Positions(points), colour, gizmoMethod);
}
void TweenRoutes::DrawRouteGizmo(const std::vector<Vector3>& points, platform::Color colour) {
    DrawRouteWith(points, colour, gizmoMethod);
}
void TweenRoutes::DrawRouteGizmo(const std::vector<Transform*>& points, platform::Color colour) {
    DrawRouteWith(Positions(points), colour, gizmoMethod);
}
void TweenRoutes::DrawRouteEditorOnly(const std::vector<Vector3>& points, platform::Color colour) {
    DrawRouteWith(points, colour, editorOnlyMethod);
}
void TweenRoutes::DrawRouteEditorOnly(const std::vector<Transform*>& points, platform::Color colour) {
    DrawRouteWith(Positions(points), colour, editorOnlyMethod);
}

void TweenRoutes::DrawSegmentsWith(const std::vector<Vector3>& points, platform::Color colour,
                                   std::string_view method) {
    if (points.empty()) return;
    platform::Gizmos::SetColor(colour);
    // Starts at 1 because each line needs the point before it: four points give three lines, and a
    // single point gives none.
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (method == gizmoMethod) {
            platform::Gizmos::DrawLine(points[i - 1], points[i]);
        } else if (method == editorOnlyMethod) {
            platform::Log::Error("Tween lines: editor-only drawing is not available at run time");
        }
    }
}

// Samples the curve at the same fractions as TweenPathSpline::RouteLength, so the lines drawn are
// the ones whose lengths it adds up.
void TweenRoutes::DrawRouteWith(const std::vector<Vector3>& points, platform::Color colour,
                                std::string_view method) {
    if (points.empty()) return;
    const std::vector<Vector3> control = TweenPathSpline::ControlPoints(points);
    // A single point ends here, after ControlPoints has logged it and before the drawing colour
    // changes.
    if (control.empty()) return;
    const int pieces = 20 * static_cast<int>(points.size());
    Vector3 previous = TweenPathSpline::Interpolate(control, 0.0f);
    platform::Gizmos::SetColor(colour);
    for (int i = 1; i <= pieces; ++i) {
        const Vector3 point =
            TweenPathSpline::Interpolate(control, static_cast<float>(i) / static_cast<float>(pieces));
        if (method == gizmoMethod) {
            platform::Gizmos::DrawLine(point, previous);
        } else if (method == editorOnlyMethod) {
            // Logged for each piece, so a route of three points writes 60 lines.
            platform::Log::Error("Tween route: editor-only drawing is not available at run time");
        }
        previous = point;
    }
}

}  // namespace fern::libs
