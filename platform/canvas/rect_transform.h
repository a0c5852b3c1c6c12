#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/rect.h"
#include "platform/objects/transform.h"

namespace fern::platform {

class Canvas;

// The transform of a canvas widget: a rectangle laid out in its parent's rectangle.
//
// Layout, in the parent's local space, with P the parent's rect (a parent that is not a rect transform
// counts as an empty rect at its origin):
//   size             = (anchorMax − anchorMin) × P.size + sizeDelta
//   anchor reference = P.min + lerp(anchorMin, anchorMax, pivot) × P.size   (per axis)
//   local position   = anchor reference + anchoredPosition                  (x and y; z is free)
//   rect             = (−pivot × size, size) in the widget's own space, so the pivot is its origin.
// The local position is what is stored (tweens of position and local position move the rect); the
// anchored position is derived from it. When a rect changes size, anchors or pivot, every widget below it
// keeps its anchored position, as the engine's layout does. Reparenting without keeping the world placement
// keeps the anchored position.
//
// Screen placement goes through the root canvas (see Canvas): only widgets under one have a screen rect.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    RectTransform();
    RectTransform(const RectTransform& other) = default;
    std::unique_ptr<Transform> CloneTransform() const override {
        return std::make_unique<RectTransform>(*this);
    }

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 sizeDelta);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // Sets the size along one axis by changing sizeDelta, anchors kept.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in this widget's own space (its pivot at the origin).
    Rect rect() const;
    // The same for a widget that is not a root canvas, given its parent's rect (a walk down the hierarchy
    // knows it already).
    Rect RectWithin(const Rect& parentRect) const;

    // The top-most canvas among this object and its parents, or none.
    Canvas* rootCanvas() const;
    // The rect's axis-aligned extent on screen, in pixels (origin bottom-left); none outside a canvas.
    std::optional<Rect> screenRect() const;
    // The point of this widget's plane under a screen point, in its own space; none outside a canvas or
    // when the widget is scaled flat.
    std::optional<Vector2> ScreenPointToLocalPoint(Vector2 screen) const;
    // The same from a point of its root canvas (given) in canvas units.
    std::optional<Vector2> CanvasPointToLocalPoint(Vector2 canvasPoint, const Canvas& canvas) const;
    bool ContainsScreenPoint(Vector2 screen) const;

    // Transform's names plus sizeDelta, anchoredPosition, anchorMin, anchorMax, pivot (Vector2).
    static void RegisterProperties(PropertyTable& table);

protected:
    void BeforeParentChange() override;
    void AfterParentChange(bool worldPositionStays) override;

private:
    friend class Canvas;
    using Layout = std::vector<std::pair<RectTransform*, Vector2>>;

    // Changes an anchor or the pivot, keeping the anchored positions of this widget and those below it.
    void ChangeKeepingAnchoredPositions(Vector2& setting, Vector2 value);
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    // A point of this widget's space in its root canvas's space; false outside a canvas.
    bool ToCanvasSpace(Vector3 local, const Canvas& canvas, Vector3& out) const;
    // The anchored positions of the rect transforms below this one, to put back after a change.
    Layout SaveChildLayout() const;
    static void RestoreLayout(const Layout& layout);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 anchoredBeforeReparent_;
};

}  // namespace fern::platform
