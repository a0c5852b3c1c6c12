#pragma once

#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/objects/behaviour.h"

namespace fern::platform {

inline constexpr std::string_view kMainCameraTag = "MainCamera";

// A camera at its transform, looking along its forward (+z unrotated). Screen points are pixels with the
// origin bottom-left and z the distance in front of the camera; viewport points run 0..1 over the screen.
// The view fills the whole screen, so the aspect is the screen's.
class Camera : public Behaviour {
public:
    bool orthographic = true;
    // Half the view's height in world units.
    float orthographicSize = 5.0f;
    // Vertical, in degrees (perspective only).
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Cameras with a higher depth draw later, over the others, and win the pointer.
    float depth = 0.0f;
    // Layer bits of the objects it shows and routes the pointer to.
    int cullingMask = ~0;

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // The ray through a screen point, starting on the near clip plane.
    struct Ray {
        Vector3 origin;
        Vector3 direction;
    };
    Ray ScreenPointToRay(Vector2 screen) const;

    // The first enabled camera tagged "MainCamera" in scene order, or none.
    static Camera* main();
    // Every enabled camera, by ascending depth (scene order among equals).
    static std::vector<Camera*> allCameras();
    // The same into a buffer the caller keeps.
    static void AllCameras(std::vector<Camera*>& out);
};

}  // namespace fern::platform
