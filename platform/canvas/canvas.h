#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/base/rect.h"
#include "platform/objects/behaviour.h"

namespace fern::platform {

// The root of a set of canvas widgets, drawn over the screen (the engine's screen-space overlay mode).
//
// Screen rule: the root canvas's rect is the whole screen in canvas units, Screen size ÷ scale factor,
// with its lower-left corner on screen pixel (0, 0); a point p of the canvas's own space (origin at its
// pivot) is on screen at (p − rect.min) × scale factor. The canvas's own position, rotation and scale do
// not matter; its widgets are placed by their rect transforms down from it.
//
// The scale factor is a constant (1 by default) or follows the screen: with a reference resolution R and
// a match m (0 width, 1 height) it is 2^lerp(log2(W / R.x), log2(H / R.y), m).
//
// A canvas below another canvas is part of its parent's layout; a disabled one hides its widgets. Root
// canvases draw by ascending sorting order, then in scene order; the last drawn is in front. Screen size
// and scale are applied at Awake, on each setter and at every pointer-input phase (ForceUpdateCanvases),
// keeping every widget's anchored position.
class Canvas : public Behaviour {
public:
    Canvas();

    // Pixels per canvas unit, as last applied.
    float scaleFactor() const { return appliedScale_; }
    void SetScaleFactor(float factor);
    void SetReferenceResolution(Vector2 resolution, float matchWidthOrHeight = 0.0f);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // No canvas among the parents.
    bool isRootCanvas() const;
    // The top-most canvas among this object and its parents.
    const Canvas* rootCanvas() const;
    // The root rect's size in canvas units, as last applied.
    Vector2 size() const { return size_; }

    Vector2 CanvasToScreenPoint(Vector2 point) const;
    Vector2 ScreenToCanvasPoint(Vector2 screen) const;

    // Applies the current screen size and scale factor.
    void Refresh();
    static void ForceUpdateCanvases();
    // Active, enabled root canvases, back to front.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();
    // The same into a buffer the caller keeps.
    static void RootCanvasesInDrawOrder(std::vector<Canvas*>& out);

    void Awake() override { Refresh(); }

protected:
    void OnAttached() override;

private:
    float WantedScale() const;
    Rect CanvasRect() const;

    float scaleFactor_ = 1.0f;
    bool scaleWithScreen_ = false;
    Vector2 referenceResolution_{800.0f, 600.0f};
    float match_ = 0.0f;
    int sortingOrder_ = 0;
    float appliedScale_ = 1.0f;
    Vector2 size_;
};

}  // namespace fern::platform
