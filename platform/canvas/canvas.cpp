/*
 * Derives a canvas's scale and size from the screen and keeps the ordered list of root canvases.
 * The setters record what is wanted and call Refresh, which applies it only if the resulting scale
 * or size differs from the applied one. ForceUpdateCanvases does the same for the active roots
 * when the screen or the set of roots has changed. The point conversions use the applied scale,
 * not the wanted one, so they agree with the layout as it stands.
 */
#include "platform/canvas/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/base/small_sort.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/rect_transform.h"
#include "platform/input/input.h"
#include "platform/objects/engine.h"

namespace fern::platform {

namespace {

Vector2 ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

}  // namespace

Canvas::Canvas() {
    // The scale comes first because the size is divided by it.
    appliedScale_ = WantedScale();
    size_ = ScreenSize() * (1.0f / appliedScale_);
}

void Canvas::OnAttached() {
    if (!dynamic_cast<RectTransform*>(transform()))
        Log::Warning("Canvas on '" + name() +
                     "': its object has no RectTransform, widgets below it cannot lay out");
}

void Canvas::SetScaleFactor(float factor) {
    // Written as a negated comparison so that NaN is refused along with zero and negative factors.
    if (!(factor > 0.0f)) {
        Log::Warning("Canvas '" + name() + "': a scale factor must be above 0; kept");
        return;
    }
    scaleFactor_ = factor;
    // A constant factor and a reference resolution exclude each other: the last setter called
    // decides which one WantedScale uses.
    scaleWithScreen_ = false;
    Refresh();
}

void Canvas::SetReferenceResolution(Vector2 resolution, float matchWidthOrHeight) {
    if (!(resolution.x > 0.0f) || !(resolution.y > 0.0f)) {
        Log::Warning("Canvas '" + name() +
                     "': a reference resolution needs a positive width and height; ignored");
        return;
    }
    referenceResolution_ = resolution;
    match_ = Mathf::Clamp01(matchWidthOrHeight);
    scaleWithScreen_ = true;
    Refresh();
}

// Blends the two ratios as logarithms, so doubling one axis and halving the other cancel out at a
// match of 0.5. With a reference of 800 x 600 and a screen of 1600 x 600 the logs are 1 and 0:
// match 0 gives 2, match 1 gives 1 and match 0.5 gives about 1.41.
float Canvas::WantedScale() const {
    if (!scaleWithScreen_) return scaleFactor_;
    const Vector2 screen = ScreenSize();
    // A screen without area would make a logarithm infinite and the scale 0, which callers divide
    // by.
    if (!(screen.x > 0.0f) || !(screen.y > 0.0f)) return 1.0f;
    const float logWidth = std::log2(screen.x / referenceResolution_.x);
    const float logHeight = std::log2(screen.y / referenceResolution_.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

bool Canvas::isRootCanvas() const {
    const Transform* own = transform();
    for (const Transform* t = own ? own->parent() : nullptr; t; t = t->parent())
        if (t->gameObject() && t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

// The walk does not stop at the first canvas: each one found higher up replaces the last, so the
// top-most remains.
const Canvas* Canvas::rootCanvas() const {
    const Canvas* found = this;
    const Transform* own = transform();
    for (const Transform* t = own ? own->parent() : nullptr; t; t = t->parent())
        if (const Canvas* canvas = t->gameObject() ? t->gameObject()->GetComponent<Canvas>() : nullptr)
            found = canvas;
    return found;
}

Rect Canvas::CanvasRect() const {
    if (const auto* rectTransform = ComponentCast<RectTransform>(transform())) return rectTransform->rect();
    // Without a rect transform the rect is centred on the origin, as for a pivot in the middle.
    return {-size_.x * 0.5f, -size_.y * 0.5f, size_.x, size_.y};
}

// With a rect minimum of (-400, -300) and a scale of 2, the point (0, 0) lands on screen at (800,
// 600). ScreenToCanvasPoint is the exact inverse, so change both together.
Vector2 Canvas::CanvasToScreenPoint(Vector2 point) const {
    return (point - CanvasRect().min()) * appliedScale_;
}

Vector2 Canvas::ScreenToCanvasPoint(Vector2 screen) const {
    return screen * (1.0f / appliedScale_) + CanvasRect().min();
}

void Canvas::Refresh() {
    const float scale = WantedScale();
    const Vector2 size = ScreenSize() * (1.0f / scale);
    if (scale == appliedScale_ && size == size_) return;
    auto* rectTransform = dynamic_cast<RectTransform*>(transform());
    // Must be saved before the new size is stored, as it records the children's layout under the
    // old one. A nested canvas saves nothing because its parent's layout places it.
    const RectTransform::Layout below =
        rectTransform && isRootCanvas() ? rectTransform->SaveChildLayout() : RectTransform::Layout{};
    appliedScale_ = scale;
    size_ = size;
    RectTransform::RestoreLayout(below);
}

void Canvas::ForceUpdateCanvases() {
    // Kept from call to call: a refresh lays widgets out and calls nothing of the game's. A canvas's own
    // setters refresh it at once, so with the same screen and the same root canvases as last time every
    // one of them is up to date already.
    static std::vector<Canvas*> roots;
    static std::vector<Canvas*> refreshed;
    static Vector2 refreshedScreen;
    RootCanvasesInDrawOrder(roots);
    if (roots == refreshed && ScreenSize() == refreshedScreen) return;
    for (Canvas* canvas : roots)
        canvas->Refresh();
    refreshed = roots;
    refreshedScreen = ScreenSize();
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    RootCanvasesInDrawOrder(roots);
    return roots;
}

void Canvas::RootCanvasesInDrawOrder(std::vector<Canvas*>& out) {
    out.clear();
    Engine* engine = Engine::Current();
    if (!engine) return;
    // Which canvases have no canvas above them only changes with the scene's structure, so the walk up
    // the parents is made once per change (every pointer-input phase asks).
    static std::uint64_t rootsGeneration = 0;
    static std::vector<Canvas*> roots;
    // Generation 0 is never taken as a match, so the list is rebuilt on each call while the engine
    // reports 0.
    if (engine->orderGeneration() == 0 || engine->orderGeneration() != rootsGeneration) {
        roots.clear();
        for (Canvas* canvas : engine->ComponentsOfType<Canvas>())
            if (canvas->isRootCanvas()) roots.push_back(canvas);
        rootsGeneration = engine->orderGeneration();
    }
    // Enabled state, pending destruction and sorting order are read afresh on each call, so the
    // cached list needs no rebuild when they change.
    for (Canvas* canvas : roots)
        if (canvas->isActiveAndEnabled() && !canvas->IsDestroyPending()) out.push_back(canvas);
    // Stability keeps scene order among equals: orders 5, 0, 5 become 0, then the first 5, then
    // the second.
    SmallStableSort(out.begin(), out.end(),
                    [](const Canvas* a, const Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; });
}

}  // namespace fern::platform
