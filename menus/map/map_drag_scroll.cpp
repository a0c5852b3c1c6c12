/*
 * Moves the map by the pointer's travel since the press, always measured from the recorded start,
 * so clamped or skipped steps add no drift.
 */
#include "menus/map/map_drag_scroll.h"

#include <algorithm>

#include "platform/base/math.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace fern::ui {

float MapDragScroll::PointerWorldX() {
    const platform::Vector3 screen = platform::Input::mousePosition();
    const platform::Camera* camera = platform::Camera::main();
    return camera ? camera->ScreenToWorldPoint(screen).x : screen.x;
}

void MapDragScroll::OnMouseDown() {
    if (!map) return;
    dragging_ = true;
    pressX_ = PointerWorldX();
    startX_ = map->localPosition().x;
}

void MapDragScroll::OnMouseDrag() {
    if (!dragging_ || !map) return;
    platform::Vector3 at = map->localPosition();
    // With limits -10 to 0, a start of -2 and a press at 3, a pointer at -1 gives -6. The inner
    // max keeps the upper limit from falling below the lower, which std::clamp requires.
    at.x = std::clamp(startX_ + PointerWorldX() - pressX_, minX, std::max(minX, maxX));
    if (at.x != map->localPosition().x) map->SetLocalPosition(at);
}

void MapDragScroll::OnMouseUp() {
    dragging_ = false;
}

}  // namespace fern::ui
