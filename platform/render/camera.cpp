/*
 * Converts points between world, viewport and screen space, and finds the active cameras. Viewport
 * space is the middle stage: screen conversions scale by the pixel size and leave the rest to the
 * viewport ones, which use the transform and the view's half extents. In these conversions z
 * carries the distance in front of the camera through unchanged.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/base/application.h"
#include "platform/base/small_sort.h"
#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"

namespace fern::platform {

namespace {

// Half the view's width and height at a distance in front of the camera.
Vector2 HalfView(const Camera& camera, float distance) {
    // An orthographic view is the same size at every distance, while a perspective one grows with
    // it: a 90 degree field of view at distance 10 gives a half height of about 10.
    const float halfHeight = camera.orthographic
                                 ? camera.orthographicSize
                                 : distance * std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {halfHeight * camera.aspect(), halfHeight};
}

}  // namespace

float Camera::aspect() const {
    const int height = pixelHeight();
    // A screen without height counts as square, which avoids dividing by zero.
    return height > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(height) : 1.0f;
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector2 half = HalfView(*this, viewport.z);
    // Viewport 0 to 1 maps to minus half to plus half: x = 0.75 with a half width of 8 gives 4.
    const Vector3 local{(viewport.x - 0.5f) * 2.0f * half.x, (viewport.y - 0.5f) * 2.0f * half.y, viewport.z};
    return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    // Undoes ViewportToWorldPoint in reverse order, taking off the position before the rotation.
    const Vector3 local = Quaternion::Inverse(transform()->rotation()) * (world - transform()->position());
    const Vector2 half = HalfView(*this, local.z);
    return {local.x / (2.0f * half.x) + 0.5f, local.y / (2.0f * half.y) + 0.5f, local.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    // At least one pixel, so an empty screen cannot divide by zero.
    const float width = static_cast<float>(std::max(pixelWidth(), 1));
    const float height = static_cast<float>(std::max(pixelHeight(), 1));
    return {screen.x / width, screen.y / height, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()),
            viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Camera::Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    // Orthographic rays all run parallel to the view, while perspective rays fan out from the
    // camera's position through the point on the near plane.
    const Vector3 direction = orthographic ? transform()->rotation() * Vector3::forward()
                                           : (origin - transform()->position()).normalized();
    return {origin, direction};
}

Camera* Camera::main() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    for (Camera* camera : engine->ComponentsOfType<Camera>())
        if (camera->isActiveAndEnabled() && camera->CompareTag(kMainCameraTag)) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    AllCameras(cameras);
    return cameras;
}

void Camera::AllCameras(std::vector<Camera*>& out) {
    // Cleared before the engine check, so a reused list holds no old cameras when there is no
    // engine.
    out.clear();
    Engine* engine = Engine::Current();
    if (!engine) return;
    for (Camera* camera : engine->ComponentsOfType<Camera>())
        if (camera->isActiveAndEnabled()) out.push_back(camera);
    SmallStableSort(out.begin(), out.end(),
                    [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

}  // namespace fern::platform
