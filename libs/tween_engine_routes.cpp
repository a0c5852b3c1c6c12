/*
 * Turns a route, given as transforms or as plain points, into a length, a position along the
 * curve, or drawn lines. The transform overloads reduce their input to points with RoutePositions
 * and then join the point versions, so both forms behave alike. The curve itself comes from
 * TweenPathSpline, which samples a control list built from the route and not the route itself. The
 * drawing overloads differ in the method they pass on to DrawSegmentsWith for straight lines or
 * DrawRouteWith for the curve.
 */
#include "libs/tween_engine.h"

#include <cstddef>
#include <optional>
#include <vector>

#include "libs/tween_path_spline.h"
#include "platform/base/log.h"
#include "platform/render/gizmos.h"

namespace fern::libs {

using platform::Transform;
using platform::Vector3;

// Reads world positions at the moment of the call, so later moves of the transforms are not
// followed. Null entries are dropped, which means the result can be shorter than the input and its
// indexes may not line up: {A, null, C} gives two points, and the route runs from A directly to C.
std::vector<Vector3> TweenEngine::RoutePositions(const std::vector<Transform*>& route) {
    std::vector<Vector3> points;
    points.reserve(route.size());
    for (Transform* point : route) {
        if (point) {
            points.push_back(point->position());
        } else {
            platform::Log::Error("Tween route: a point of the route is missing; it is left out");
        }
    }
    return points;
}

float TweenEngine::RouteLength(const std::vector<Transform*>& route) {
    return TweenPathSpline::RouteLength(RoutePositions(route));
}

float TweenEngine::RouteLength(const std::vector<Vector3>& route) {
    return TweenPathSpline::RouteLength(route);
}

Vector3 TweenEngine::RoutePoint(const std::vector<Vector3>& route, float fraction) {
    const std::vector<Vector3> control = TweenPathSpline::ControlPoints(route);
    // With no control points the result is a default Vector3, which a caller cannot tell apart
    // from a real point at that place. PlaceOnRoute therefore does its own check instead of
    // calling this.
    return control.empty() ? Vector3{} : TweenPathSpline::Interpolate(control, fraction);
}

Vector3 TweenEngine::RoutePoint(const std::vector<Transform*>& route, float fraction) {
    return RoutePoint(RoutePositions(route), fraction);
}

void TweenEngine::PlaceOnRoute(platform::GameObject* subject, const std::vector<Vector3>& route,
                               float fraction) {
    // A null object is passed on as a null transform, so the Transform overload is the one place
    // that reports it.
    PlaceOnRoute(subject ? subject->transform() : nullptr, route, fraction);
}

void TweenEngine::PlaceOnRoute(platform::GameObject* subject, const std::vector<Transform*>& route,
                               float fraction) {
    PlaceOnRoute(subject ? subject->transform() : nullptr, RoutePositions(route), fraction);
}

void TweenEngine::PlaceOnRoute(Transform* subject, const std::vector<Vector3>& route, float fraction) {
    if (!subject) {
        platform::Log::Error("Tween route: no object to place on the route");
        return;
    }
    const std::vector<Vector3> control = TweenPathSpline::ControlPoints(route);
    // Without control points the subject stays put, and unlike a missing subject this is not
    // logged.
    if (control.empty()) return;
    // A refused fraction leaves the subject where it is rather than at the origin.
    if (const std::optional<Vector3> point = TweenPathSpline::TryInterpolate(control, fraction))
        subject->SetPosition(*point);
}

void TweenEngine::PlaceOnRoute(Transform* subject, const std::vector<Transform*>& route, float fraction) {
    PlaceOnRoute(subject, RoutePositions(route), fraction);
}

// Lets a caller build the control list once and sample it many times through RouteInterpolate,
// where RoutePoint rebuilds it on each call.
std::vector<Vector3> TweenEngine::RouteControlPoints(const std::vector<Vector3>& points) {
    return TweenPathSpline::ControlPoints(points);
}

Vector3 TweenEngine::RouteInterpolate(const std::vector<Vector3>& control, float fraction) {
    return TweenPathSpline::Interpolate(control, fraction);
}

void TweenEngine::DrawSegments(const std::vector<Vector3>& points, platform::Color colour) {
    DrawSegmentsWith(points, colour, gizmoMethod);
}
void TweenEngine::DrawSegments(const std::vector<Transform*>& points, platform::Color colour) {
    DrawSegmentsWith(RoutePositions(points), colour, gizmoMethod);
}
void TweenEngine::DrawSegmentsGizmo(const std::vector<Vector3>& points, platform::Color colour) {
    DrawSegmentsWith(points, colour, gizmoMethod);
}
void TweenEngine::DrawSegmentsGizmo(const std::vector<Transform*>& points, platform::Color colour) {
    DrawSegmentsWith(RoutePositions(points), colour, gizmoMethod);
}
void TweenEngine::DrawSegmentsEditorOnly(const std::vector<Vector3>& points, platform::Color colour) {
    DrawSegmentsWith(points, colour, editorOnlyMethod);
}
void TweenEngine::DrawSegmentsEditorOnly(const std::vector<Transform*>& points, platform::Color colour) {
    DrawSegmentsWith(RoutePositions(points), colour, editorOnlyMethod);
}
void TweenEngine::DrawRoute(const std::vector<Vector3>& points, platform::Color colour) {
    DrawRouteWith(points, colour, gizmoMethod);
}
void TweenEngine::DrawRoute(const std::vector<Transform*>& points, platform::Color colour) {
    DrawRouteWith(RoutePositions(points), colour, gizmoMethod);
}
void TweenEngine::DrawRouteGizmo(const std::vector<Vector3>& points, platform::Color colour) {
    DrawRouteWith(points, colour, gizmoMethod);
}
void TweenEngine::DrawRouteGizmo(const std::vector<Transform*>& points, platform::Color colour) {
    DrawRouteWith(RoutePositions(points), colour, gizmoMethod);
}
void TweenEngine::DrawRouteEditorOnly(const std::vector<Vector3>& points, platform::Color colour) {
    DrawRouteWith(points, colour, editorOnlyMethod);
}
void TweenEngine::DrawRouteEditorOnly(const std::vector<Transform*>& points, platform::Color colour) {
    DrawRouteWith(RoutePositions(points), colour, editorOnlyMethod);
}

// Joins neighbouring points, so n points give n - 1 lines and a single point gives none. The
// editor-only method draws nothing and logs one error per line instead: four points log three
// errors. A method matching neither name passes silently.
void TweenEngine::DrawSegmentsWith(const std::vector<Vector3>& points, platform::Color colour,
                                   std::string_view method) {
    if (points.empty()) return;
    platform::Gizmos::SetColor(colour);
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (method == gizmoMethod) {
            platform::Gizmos::DrawLine(points[i - 1], points[i]);
        } else if (method == editorOnlyMethod) {
            platform::Log::Error("Tween lines: editor-only drawing is not available at run time");
        }
    }
}

void TweenEngine::DrawRouteWith(const std::vector<Vector3>& points, platform::Color colour,
                                std::string_view method) {
    if (points.empty()) return;
    const std::vector<Vector3> control = TweenPathSpline::ControlPoints(points);
    if (control.empty()) return;
    // The number of pieces grows with the route: 3 points give 60 pieces, sampled at 1/60, 2/60
    // and so on. The last sample is 60/60, exactly 1, so the drawing reaches the end of the curve.
    const int pieces = 20 * static_cast<int>(points.size());
    // Sampled at fraction 0 so that the first piece begins at the start of the curve; the loop
    // then starts at 1.
    Vector3 previous = TweenPathSpline::Interpolate(control, 0.0f);
    platform::Gizmos::SetColor(colour);
    for (int i = 1; i <= pieces; ++i) {
        // Both counts are cast before dividing, since integer division would give 0 for every
        // piece but the last.
        const Vector3 point =
            TweenPathSpline::Interpolate(control, static_cast<float>(i) / static_cast<float>(pieces));
        if (method == gizmoMethod) {
            platform::Gizmos::DrawLine(point, previous);
        } else if (method == editorOnlyMethod) {
            platform::Log::Error("Tween route: editor-only drawing is not available at run time");
        }
        previous = point;
    }
}

}  // namespace fern::libs
