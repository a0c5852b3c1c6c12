/*
 * Measures between world units and screen pixels, places and sizes rectangle transforms, scales
 * sprites to the view, and searches or recentres transform hierarchies. The functions keep no
 * state of their own and work on the objects handed to them, except that FitSpriteToScreen can
 * fall back on the main camera and reads the screen size. Camera measurements project two points
 * and subtract them, so the camera's own projection supplies the scale. The corner setters turn a
 * corner into a pivot position and end in SetLocalXY, while SetWidth and SetHeight go through
 * SetSize.
 */
#include <cmath>

#include "core/game_utils.h"
#include "platform/base/application.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/sprite/sprite_renderer.h"

namespace fern::core {

using platform::Camera;
using platform::Rect;
using platform::RectTransform;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr std::string_view OrthographicOnlyLog1 =
    "GameUtils.WorldUnitsPerPixel works with orthographic cameras only";
constexpr std::string_view OrthographicOnlyLog2 =
    "GameUtils.PixelsPerWorldUnit works with orthographic cameras only";
constexpr std::string_view OrthographicOnlyLog3 =
    "GameUtils.FitSpriteToScreen expects an orthographic camera; the sprite may not fit";
constexpr std::string_view SpriteMissingLog = "GameUtils.FitSpriteToScreen has no sprite renderer to fit";
constexpr std::string_view SpriteSizeZeroLog =
    "GameUtils.FitSpriteToScreen cannot fit a sprite of zero width or height; its scale is left as it was";

// The viewport points of anchors 0 to 8.
constexpr Vector2 kViewportAnchors[] = {{0.0f, 1.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.5f}, {0.5f, 0.5f},
                                        {1.0f, 0.5f}, {0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 0.0f}};

// A point one unit ahead of the camera along its view direction, so the probes below start in
// front of the camera and not at its own position.
Vector3 CameraPoint(const Camera& camera) {
    const platform::Transform* transform = camera.transform();
    return transform->position() + transform->TransformDirection(Vector3::forward());
}

}  // namespace

// A null camera is logged and refused just like a perspective one, so a true result also means
// that the pointer may be dereferenced.
bool GameUtils::IsOrthographic(const Camera* camera, std::string_view log) {
    if (camera && camera->orthographic) return true;
    platform::Log::Error(log);
    return false;
}

// Steps one pixel right and one pixel up at constant depth and measures how far the world point
// moves. With 10 world units visible over 1000 pixels of height, y is 0.01. A refused camera gives
// zero, so a caller that divides by the result must check it first.
Vector2 GameUtils::WorldUnitsPerPixel(const Camera* camera) {
    if (!IsOrthographic(camera, OrthographicOnlyLog1)) return {0.0f, 0.0f};
    const Vector3 s = camera->WorldToScreenPoint(CameraPoint(*camera));
    const Vector3 origin = camera->ScreenToWorldPoint(s);
    return {camera->ScreenToWorldPoint(s + Vector3{1.0f, 0.0f, 0.0f}).x - origin.x,
            camera->ScreenToWorldPoint(s + Vector3{0.0f, 1.0f, 0.0f}).y - origin.y};
}

// The reverse probe: one world unit along x and along y, measured in pixels. 10 units over 1000
// pixels of height give a y of 100.
Vector2 GameUtils::PixelsPerWorldUnit(const Camera* camera) {
    if (!IsOrthographic(camera, OrthographicOnlyLog2)) return {0.0f, 0.0f};
    const Vector3 p = CameraPoint(*camera);
    const Vector3 origin = camera->WorldToScreenPoint(p);
    return {camera->WorldToScreenPoint(p + Vector3{1.0f, 0.0f, 0.0f}).x - origin.x,
            camera->WorldToScreenPoint(p + Vector3{0.0f, 1.0f, 0.0f}).y - origin.y};
}

Vector2 GameUtils::BoundsSize2D(const platform::Bounds& bounds) {
    return {bounds.max().x - bounds.min().x, bounds.max().y - bounds.min().y};
}

// Both corners are projected at z 0, whatever depth the bounds have. The subtraction runs in
// opposite orders for x and y because a is the upper left corner and b the lower right one.
Vector2 GameUtils::BoundsScreenSize(const Camera& camera, const platform::Bounds& bounds) {
    const Vector3 a = camera.WorldToScreenPoint({bounds.min().x, bounds.max().y, 0.0f});
    const Vector3 b = camera.WorldToScreenPoint({bounds.max().x, bounds.min().y, 0.0f});
    return {b.x - a.x, a.y - b.y};
}

// Projects at the z of the renderer's transform, unlike BoundsScreenSize. The y returned is the
// upper edge and the height runs down from it: corners at (100, 300) and (180, 240) give x 100, y
// 300, width 80 and height 60.
Rect GameUtils::RendererScreenRect(const Camera& camera, const platform::Renderer& renderer) {
    const platform::Bounds bounds = renderer.bounds();
    const float z = renderer.transform()->position().z;
    const Vector3 a = camera.WorldToScreenPoint({bounds.min().x, bounds.max().y, z});
    const Vector3 b = camera.WorldToScreenPoint({bounds.max().x, bounds.min().y, z});
    return {a.x, a.y, b.x - a.x, a.y - b.y};
}

Rect GameUtils::RendererWorldRect(const platform::Renderer& renderer) {
    const platform::Bounds bounds = renderer.bounds();
    return {bounds.min().x, bounds.max().y, bounds.max().x - bounds.min().x, bounds.max().y - bounds.min().y};
}

// Anchors run in rows of three from the upper left, so 5 is (1, 0.5), the middle of the right
// edge. An index outside the table gives the zero vector, which a caller cannot tell from a real
// result at the origin.
Vector3 GameUtils::ViewportAnchorToWorld(const Camera& camera, int anchor, float z) {
    if (anchor < 0 || anchor >= static_cast<int>(std::size(kViewportAnchors))) return Vector3::zero();
    const Vector2 point = kViewportAnchors[anchor];
    return camera.ViewportToWorldPoint({point.x, point.y, z});
}

// A sum of each component, useful for applying offsets; it is not the rectangle that encloses
// both.
Rect GameUtils::AddRects(const Rect& a, const Rect& b) {
    return {a.x + b.x, a.y + b.y, a.width + b.width, a.height + b.height};
}

void GameUtils::ResetScale(platform::Transform& transform) {
    transform.SetLocalScale(Vector3::one());
}

void GameUtils::SetPivotAndAnchors(RectTransform& transform, Vector2 point) {
    transform.SetPivot(point);
    SetAnchors(transform, point);
}

void GameUtils::SetAnchors(RectTransform& transform, Vector2 point) {
    transform.SetAnchorMin(point);
    transform.SetAnchorMax(point);
}

Vector2 GameUtils::GetSize(const RectTransform& transform) {
    return transform.rect().size();
}

float GameUtils::GetWidth(const RectTransform& transform) {
    return transform.rect().width;
}

float GameUtils::GetHeight(const RectTransform& transform) {
    return transform.rect().height;
}

void GameUtils::SetLocalXY(RectTransform& transform, float x, float y) {
    transform.SetLocalPosition({x, y, transform.localPosition().z});
}

void GameUtils::SetPivotPosition(RectTransform& transform, float x, float y) {
    SetLocalXY(transform, x, y);
}

// The local position belongs to the pivot, so the pivot's distance from the corner is added. For a
// 100 by 40 rectangle with its pivot at (0.5, 0.5), corner (10, 20) gives position (60, 40).
void GameUtils::SetLeftBottomPosition(RectTransform& transform, float x, float y) {
    const Vector2 pivot = transform.pivot();
    const Vector2 size = GetSize(transform);
    SetLocalXY(transform, x + pivot.x * size.x, y + pivot.y * size.y);
}

// The pivot lies (1 − pivot.y) of the height below the top edge: the same rectangle with its upper
// left corner at (10, 20) goes to (60, 0).
void GameUtils::SetLeftTopPosition(RectTransform& transform, float x, float y) {
    const Vector2 pivot = transform.pivot();
    const Vector2 size = GetSize(transform);
    SetLocalXY(transform, x + pivot.x * size.x, y - (1.0f - pivot.y) * size.y);
}

void GameUtils::SetRightBottomPosition(RectTransform& transform, float x, float y) {
    const Vector2 pivot = transform.pivot();
    const Vector2 size = GetSize(transform);
    SetLocalXY(transform, x - (1.0f - pivot.x) * size.x, y + pivot.y * size.y);
}

void GameUtils::SetRightTopPosition(RectTransform& transform, float x, float y) {
    const Vector2 pivot = transform.pivot();
    const Vector2 size = GetSize(transform);
    SetLocalXY(transform, x - (1.0f - pivot.x) * size.x, y - (1.0f - pivot.y) * size.y);
}

// Moving the lower offset down by d × pivot and the upper one up by d × (1 − pivot) grows the size by d and
// leaves the anchored position where it is.
void GameUtils::SetSize(RectTransform& transform, float width, float height) {
    const Vector2 size = GetSize(transform);
    // Applying the difference, not the target, also serves stretched anchors, where sizeDelta is
    // not the size itself: a width of 200 with a sizeDelta of -20, set to 250, ends with a
    // sizeDelta of 30.
    const Vector2 delta{width - size.x, height - size.y};
    const Vector2 sizeDelta = transform.sizeDelta();
    const Vector2 anchored = transform.anchoredPosition();
    transform.SetSizeDelta({sizeDelta.x + delta.x, sizeDelta.y + delta.y});
    transform.SetAnchoredPosition(anchored);
}

// Passing the present height makes the y difference zero, so only the width changes.
void GameUtils::SetWidth(RectTransform& transform, float width) {
    SetSize(transform, width, GetSize(transform).y);
}

void GameUtils::SetHeight(RectTransform& transform, float height) {
    SetSize(transform, GetSize(transform).x, height);
}

void GameUtils::FitSpriteToScreen(platform::SpriteRenderer* renderer, int mode, const Camera* camera, float a,
                                  float b) {
    if (!renderer) {
        platform::Log::Warning(SpriteMissingLog);
        return;
    }
    if (!camera) camera = Camera::main();
    if (!camera) {
        platform::Log::Warning("GameUtils.FitSpriteToScreen has no camera to fit the sprite to");
        return;
    }
    // A perspective camera only draws a warning; the fit still goes ahead from its
    // orthographicSize.
    if (!camera->orthographic) platform::Log::Warning(OrthographicOnlyLog3);
    platform::Transform* transform = renderer->transform();
    const Vector3 old = transform->localScale();
    transform->SetLocalScale(Vector3::one());
    const Vector2 size = renderer->sprite() ? renderer->sprite()->size : Vector2{0.0f, 0.0f};
    if (mode < 1 || mode > 5) return;
    // Both sides are divisors below, whichever mode is chosen, so neither may be zero.
    if (size.x == 0.0f || size.y == 0.0f) {
        platform::Log::Warning(SpriteSizeZeroLog);
        transform->SetLocalScale(old);
        return;
    }
    const auto screenWidth = static_cast<float>(platform::Screen::width());
    const auto screenHeight = static_cast<float>(platform::Screen::height());
    // Here a and b turn from fractions of the visible area into scales. With an orthographicSize
    // of 5 on a 1600 by 800 screen the view is 20 by 10 units, so a 4 by 2.5 sprite with a and b
    // at 1 gets 5 and 4.
    a = a * ((2.0f * camera->orthographicSize / screenHeight) * screenWidth) / size.x;
    b = b * (2.0f * camera->orthographicSize) / size.y;
    // Modes 1 to 5 in order: width only, height only, both independently, uniform by width,
    // uniform by height. The old z scale is kept in each.
    const Vector3 scales[] = {
        {a, old.y, old.z}, {old.x, b, old.z}, {a, b, old.z}, {a, a, old.z}, {b, b, old.z}};
    transform->SetLocalScale(scales[mode - 1]);
}

// Depth first, starting with the given transform itself: a match deep under an earlier child wins
// over a later direct child. Null means that nothing matched.
platform::Transform* GameUtils::FindDeep(platform::Transform* transform, std::string_view name) {
    if (!transform) return nullptr;
    if (transform->gameObject()->name() == name) return transform;
    for (platform::Transform* child : transform->children())
        if (platform::Transform* found = FindDeep(child, name)) return found;
    return nullptr;
}

// Moves the parent to the mean position of its direct children without moving them in the world.
// For a parent at x 0 with children at 2 and 6, the centre is 4 and delta is -4.
void GameUtils::CenterOnChildren(platform::Transform& transform, bool recursive, bool keepZ) {
    const std::vector<platform::Transform*> children = transform.children();
    if (children.empty()) return;
    Vector3 sum{0.0f, 0.0f, 0.0f};
    for (platform::Transform* child : children) {
        // Must come before the child's position is read, since centring the child changes that
        // position and the mean is built from it.
        if (recursive) CenterOnChildren(*child, true, keepZ);
        const Vector3 p = child->position();
        sum.x += p.x;
        sum.y += p.y;
        if (!keepZ) sum.z += p.z;
    }
    const auto n = static_cast<float>(children.size());
    const Vector3 position = transform.position();
    const Vector3 centre{sum.x / n, sum.y / n, keepZ ? position.z : sum.z / n};
    const Vector3 delta{position.x - centre.x, position.y - centre.y, keepZ ? 0.0f : position.z - centre.z};
    transform.SetPosition(centre);
    // Moving the parent carried the children along, so each is shifted back by the opposite
    // amount: in the example they went to 6 and 10 and return to 2 and 6.
    for (platform::Transform* child : children)
        child->SetPosition(child->position() + delta);
}

}  // namespace fern::core
