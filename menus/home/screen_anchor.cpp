/*
 * Turns an anchor number and a pixel offset into a world position seen through a camera. Start
 * places the object once, and Update repeats that on each frame or on a change of screen size, as
 * the flags say. Apply scales the offset and hands over to the static SetPosition, which does the
 * arithmetic and can also place objects that have no ScreenAnchor.
 */
#include "menus/home/screen_anchor.h"

#include "battle/screen/screen_scale.h"
#include "platform/base/application.h"
#include "platform/objects/game_object.h"

namespace fern::ui {

using platform::Vector2;
using platform::Vector3;

platform::Vector2 ScreenAnchor::ScreenSize() {
    return {static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height())};
}

void ScreenAnchor::Start() {
    if (!anchorCamera) anchorCamera = platform::Camera::main();
    lastScreenSize = ScreenSize();
    lastAnchor = anchor;
    lastOffset = offset;
    lastCamera = anchorCamera;
    lastFlags = {scaleOffset, updateInPlay, onlyOnScreenChange, previewInEditor};
    Apply();
}

void ScreenAnchor::Update() {
    if (!updateInPlay) return;
    // In the default mode a new anchor or offset set at run time shows up only after Refresh,
    // Apply or a change of screen size.
    if (!onlyOnScreenChange) {
        Apply();
        return;
    }
    const Vector2 size = ScreenSize();
    // Exact comparison works here, since both sides are whole pixel counts turned into floats.
    if (size.x == lastScreenSize.x && size.y == lastScreenSize.y) return;
    lastScreenSize = size;
    Apply();
}

void ScreenAnchor::Refresh() {
    lastScreenSize = ScreenSize();
    Apply();
}

void ScreenAnchor::Apply() {
    Vector2 effective = offset;
    if (scaleOffset) {
        // The product goes into a local copy, so repeated calls do not scale the offset twice. An
        // offset of (20, 10) at scale (0.5, 0.5) becomes (10, 5).
        const Vector2 scale = battle::ScreenScale::Get();
        effective = {offset.x * scale.x, offset.y * scale.y};
    }
    SetPosition(transform(), anchor, anchorCamera.get(), effective);
}

void ScreenAnchor::SetPosition(platform::Transform* target, int anchor, platform::Camera* camera,
                               Vector2 offset) {
    if (!target) return;
    if (!camera) camera = platform::Camera::main();
    if (anchor < TopLeft || anchor > BottomRight || !camera) {
        target->SetPosition(Vector3::zero());
        return;
    }
    const int width = platform::Screen::width();
    const int height = platform::Screen::height();
    // Anchors count row by row from the top left: 5 gives column 2, row 1. On a 1920 by 1080
    // screen with offset (20, 10) that is x = 1920 - 20 = 1900 and y = 540 - 10 = 530.
    const int column = anchor % 3;
    const int row = anchor / 3;
    const float x = column == 0   ? offset.x
                    : column == 1 ? static_cast<float>(width / 2) + offset.x
                                  : static_cast<float>(width) - offset.x;
    // Screen y grows upwards, so the top row starts from the height. A positive offset moves down
    // from the top and middle rows, but up from the bottom one.
    const float y = row == 0   ? static_cast<float>(height) - offset.y
                    : row == 1 ? static_cast<float>(height / 2) - offset.y
                               : offset.y;
    // Passes the z distance from the camera, so that with a camera facing along world z the object
    // keeps its depth.
    const float z = target->position().z - camera->transform()->position().z;
    target->SetPosition(camera->ScreenToWorldPoint({x, y, z}));
}

void ScreenAnchor::SetPosition(platform::Component* target, int anchor) {
    SetPosition(target, anchor, nullptr, Vector2{});
}

void ScreenAnchor::SetPosition(platform::Component* target, int anchor, platform::Camera* camera) {
    SetPosition(target, anchor, camera, Vector2{});
}

void ScreenAnchor::SetPosition(platform::Component* target, int anchor, Vector2 offset) {
    SetPosition(target, anchor, nullptr, offset);
}

void ScreenAnchor::SetPosition(platform::Component* target, int anchor, platform::Camera* camera,
                               Vector2 offset) {
    // The Transform pointer selects the overload that does the work, so this call does not
    // recurse.
    if (target) SetPosition(target->transform(), anchor, camera, offset);
}

platform::Transform* ScreenAnchor::FindChildByName(platform::Transform* root, std::string_view name) {
    if (!root) return nullptr;
    // With duplicate names, the first match in this order wins.
    if (root->gameObject()->name() == name) return root;
    for (int i = 0; i < root->childCount(); ++i)
        if (platform::Transform* found = FindChildByName(root->GetChild(i), name)) return found;
    return nullptr;
}

}  // namespace fern::ui
