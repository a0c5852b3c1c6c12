#pragma once

#include <string_view>
#include <vector>

#include "libs/tween_defaults.h"
#include "platform/base/math.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"

namespace fern::libs {

// Route utilities of the tween engine: length of a smoothed route, the point at a fraction of it, putting an
// object on it, and debug drawing of routes and straight segments. A route of transforms uses their world
// positions at the time of the call.
struct TweenRoutes {
    static float RouteLength(const std::vector<platform::Transform*>& route);
    static float RouteLength(const std::vector<platform::Vector3>& route);
    static platform::Vector3 RoutePoint(const std::vector<platform::Vector3>& route, float fraction);
    static platform::Vector3 RoutePoint(const std::vector<platform::Transform*>& route, float fraction);
    static void PlaceOnRoute(platform::GameObject* subject, const std::vector<platform::Vector3>& route,
                             float fraction);
    static void PlaceOnRoute(platform::GameObject* subject, const std::vector<platform::Transform*>& route,
                             float fraction);
    static void PlaceOnRoute(platform::Transform* subject, const std::vector<platform::Vector3>& route,
                             float fraction);
    static void PlaceOnRoute(platform::Transform* subject, const std::vector<platform::Transform*>& route,
                             float fraction);
    static std::vector<platform::Vector3> RouteControlPoints(const std::vector<platform::Vector3>& points);
    static platform::Vector3 RouteInterpolate(const std::vector<platform::Vector3>& control, float fraction);

    // Drawing methods: "gizmo" draws debug lines; "editoronly" exists only in the editor, so at run time each
    // segment logs an error instead; any other text draws nothing.
    static constexpr std::string_view gizmoMethod = "gizmo";
    static constexpr std::string_view editorOnlyMethod = "editoronly";

    static void DrawSegments(const std::vector<platform::Vector3>& points,
                             platform::Color colour = TweenDefaults::drawColour);
    static void DrawSegments(const std::vector<platform::Transform*>& points,
                             platform::Color colour = TweenDefaults::drawColour);
    static void DrawSegmentsGizmo(const std::vector<platform::Vector3>& points,
                                  platform::Color colour = TweenDefaults::drawColour);
    static void DrawSegmentsGizmo(const std::vector<platform::Transform*>& points,
                                  platform::Color colour = TweenDefaults::drawColour);
    static void DrawSegmentsEditorOnly(const std::vector<platform::Vector3>& points,
                                       platform::Color colour = TweenDefaults::drawColour);
    static void DrawSegmentsEditorOnly(const std::vector<platform::Transform*>& points,
                                       platform::Color colour = TweenDefaults::drawColour);
    static void DrawRoute(const std::vector<platform::Vector3>& points,
                          platform::Color colour = TweenDefaults::drawColour);
    static void DrawRoute(const std::vector<platform::Transform*>& points,
                          platform::Color colour = TweenDefaults::drawColour);
    static void DrawRouteGizmo(const std::vector<platform::Vector3>& points,
                               platform::Color colour = TweenDefaults::drawColour);
    static void DrawRouteGizmo(const std::vector<platform::Transform*>& points,
                               platform::Color colour = TweenDefaults::drawColour);
    static void DrawRouteEditorOnly(const std::vector<platform::Vector3>& points,
                                    platform::Color colour = TweenDefaults::drawColour);
    static void DrawRouteEditorOnly(const std::vector<platform::Transform*>& points,
                                    platform::Color colour = TweenDefaults::drawColour);
    static void DrawSegmentsWith(const std::vector<platform::Vector3>& points, platform::Color colour,
                                 std::string_view method);
    static void DrawRouteWith(const std::vector<platform::Vector3>& points, platform::Color colour,
                              std::string_view method);

    // World positions of the transforms, in order; a destroyed one is logged and left out.
    static std::vector<platform::Vector3> Positions(const std::vector<platform::Transform*>& route);
};

}  // namespace fern::libs
