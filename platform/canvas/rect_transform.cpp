/*
 * Lays out a canvas widget inside its parent's rectangle and converts points between the widget,
 * its root canvas and the screen. Of the positions only the local one is stored; rects and
 * anchored positions are computed on request from the parents, so resizing one widget alters what
 * those below it derive. Setters therefore save the anchored positions below, make the change and
 * write them back. Screen queries find the root canvas first and yield nothing without one.
 */
#include "platform/canvas/rect_transform.h"

#include <cmath>

#include "platform/canvas/canvas.h"
#include "platform/objects/game_object.h"
#include "platform/objects/property_table.h"

namespace fern::platform {

namespace {

Vector2 Scale2(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

RectTransform::RectTransform() {
    UsePropertyTable(PropertyTableOf<RectTransform>());
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    ChangeKeepingAnchoredPositions(anchorMin_, anchor);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    ChangeKeepingAnchoredPositions(anchorMax_, anchor);
}

void RectTransform::SetPivot(Vector2 pivot) {
    ChangeKeepingAnchoredPositions(pivot_, pivot);
}

// Both reads must come before the assignment: an anchored position is derived from the anchors and
// pivot, so reading it afterwards would give a shifted value. `setting` refers to one of this
// object's own fields.
void RectTransform::ChangeKeepingAnchoredPositions(Vector2& setting, Vector2 value) {
    const Vector2 kept = anchoredPosition();
    const Layout below = SaveChildLayout();
    setting = value;
    SetAnchoredPosition(kept);
    RestoreLayout(below);
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    // AnchorReference() does not use sizeDelta_, so this widget's own anchored position holds
    // without being saved; only those below depend on its size.
    const Layout below = SaveChildLayout();
    sizeDelta_ = sizeDelta;
    RestoreLayout(below);
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 local = localPosition();
    const Vector2 reference = AnchorReference();
    return {local.x - reference.x, local.y - reference.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const Vector2 reference = AnchorReference();
    SetLocalPosition({reference.x + position.x, reference.y + position.y, localPosition().z});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parentSize = ParentRect().size();
    Vector2 delta = sizeDelta_;
    if (axis == Axis::Horizontal) {
        // Takes off the part the anchors already supply: for size 500 in a parent 800 wide with
        // anchors 0.25 and 0.75, delta is 500 − 400 = 100.
        delta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
        delta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
    SetSizeDelta(delta);
}

Rect RectTransform::rect() const {
    const Canvas* canvas = gameObject() ? gameObject()->GetComponent<Canvas>() : nullptr;
    // A root canvas takes its size from the canvas, so its anchors and sizeDelta_ have no effect
    // here.
    if (canvas && canvas->isRootCanvas()) {
        const Vector2 size = canvas->size();
        return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    }
    return RectWithin(ParentRect());
}

Rect RectTransform::RectWithin(const Rect& parentRect) const {
    const Vector2 size = Scale2(anchorMax_ - anchorMin_, parentRect.size()) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::ParentRect() const {
    const auto* rectParent = ComponentCast<RectTransform>(parent());
    return rectParent ? rectParent->rect() : Rect{};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parentRect = ParentRect();
    // With anchors 0 and 1 and pivot 0.5 the anchor is 0.5; in a parent rect from −400 to 400 the
    // reference is −400 + 0.5 × 800 = 0.
    const Vector2 anchor = anchorMin_ + Scale2(anchorMax_ - anchorMin_, pivot_);
    return parentRect.min() + Scale2(anchor, parentRect.size());
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    // No early exit: a canvas found higher up replaces the one below it, so the top-most remains.
    for (const Transform* t = this; t; t = t->parent())
        if (Canvas* canvas = t->gameObject() ? t->gameObject()->GetComponent<Canvas>() : nullptr)
            found = canvas;
    return found;
}

bool RectTransform::ToCanvasSpace(Vector3 local, const Canvas& canvas, Vector3& out) const {
    const Transform* stop = canvas.transform();
    Vector3 point = local;
    // Each step scales, rotates, then translates into the parent's space. The loop stops before
    // applying the canvas's own transform; running out of parents means the canvas is not above
    // this widget.
    for (const Transform* t = this; t != stop; t = t->parent()) {
        if (!t) return false;
        const Vector3 scaled = Vector3::Scale(t->localScale(), point);
        // Widgets are rarely turned; an unturned one needs no rotation (which would give the same point).
        const Quaternion rotation = t->localRotation();
        point = t->localPosition() + (rotation == Quaternion::identity() ? scaled : rotation * scaled);
    }
    out = point;
    return true;
}

std::optional<Rect> RectTransform::screenRect() const {
    const Canvas* canvas = rootCanvas();
    if (!canvas) return std::nullopt;
    const Rect own = rect();
    // All four corners are needed, since on a rotated widget any of them can be an extreme.
    const Vector2 corners[] = {own.min(), {own.xMax(), own.yMin()}, {own.xMin(), own.yMax()}, own.max()};
    Vector2 low;
    Vector2 high;
    for (int i = 0; i < 4; ++i) {
        Vector3 inCanvas;
        if (!ToCanvasSpace(Vector3(corners[i]), *canvas, inCanvas)) return std::nullopt;
        const Vector2 screen = canvas->CanvasToScreenPoint(inCanvas);
        // The first corner seeds both bounds; starting from zero would stretch the extent to the
        // screen origin.
        if (i == 0) {
            low = high = screen;
            continue;
        }
        low = {std::fmin(low.x, screen.x), std::fmin(low.y, screen.y)};
        high = {std::fmax(high.x, screen.x), std::fmax(high.y, screen.y)};
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(Vector2 screen) const {
    const Canvas* canvas = rootCanvas();
    if (!canvas) return std::nullopt;
    return CanvasPointToLocalPoint(canvas->ScreenToCanvasPoint(screen), *canvas);
}

std::optional<Vector2> RectTransform::CanvasPointToLocalPoint(Vector2 canvasPoint,
                                                              const Canvas& canvas) const {
    // The widget's plane maps affinely onto the canvas plane: origin plus its x and y axes. Solving that
    // 2 × 2 system finds the local point whatever the rotations and scales on the way.
    Vector3 origin;
    Vector3 xAxis;
    Vector3 yAxis;
    if (!ToCanvasSpace({0.0f, 0.0f, 0.0f}, canvas, origin) ||
        !ToCanvasSpace({1.0f, 0.0f, 0.0f}, canvas, xAxis) ||
        !ToCanvasSpace({0.0f, 1.0f, 0.0f}, canvas, yAxis))
        return std::nullopt;
    const Vector2 ex = Vector2(xAxis) - Vector2(origin);
    const Vector2 ey = Vector2(yAxis) - Vector2(origin);
    const Vector2 d = canvasPoint - Vector2(origin);
    const float det = ex.x * ey.y - ey.x * ex.y;
    // Near zero, the axes are collapsed or parallel and no unique point exists.
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    // Cramer's rule: ex (2, 0), ey (0, 4) and d (6, 8) give det 8 and the point (24 ÷ 8, 16 ÷ 8) =
    // (3, 2).
    return Vector2{(d.x * ey.y - ey.x * d.y) / det, (ex.x * d.y - d.x * ex.y) / det};
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    const std::optional<Vector2> local = ScreenPointToLocalPoint(screen);
    return local && rect().Contains(*local);
}

RectTransform::Layout RectTransform::SaveChildLayout() const {
    Layout layout;
    std::vector<const Transform*> pending{this};
    while (!pending.empty()) {
        const Transform* at = pending.back();
        pending.pop_back();
        for (Transform* child : at->children()) {
            auto* rectChild = dynamic_cast<RectTransform*>(child);
            // Skipping the whole subtree is enough: a rect under a plain transform sees an empty
            // parent rect, so a size change up here does not reach it.
            if (!rectChild) continue;
            layout.emplace_back(rectChild, rectChild->anchoredPosition());
            pending.push_back(rectChild);
        }
    }
    return layout;
}

void RectTransform::RestoreLayout(const Layout& layout) {
    for (const auto& [rectChild, position] : layout)
        rectChild->SetAnchoredPosition(position);
}

void RectTransform::RegisterProperties(PropertyTable& table) {
    Transform::RegisterProperties(table);
    table.Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
    table.Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition);
    table.Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin);
    table.Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax);
    table.Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot);
}

void RectTransform::BeforeParentChange() {
    // Taken while the old parent still applies, as the new parent's rect can give another anchor
    // reference.
    anchoredBeforeReparent_ = anchoredPosition();
}

void RectTransform::AfterParentChange(bool worldPositionStays) {
    if (!worldPositionStays) SetAnchoredPosition(anchoredBeforeReparent_);
}

}  // namespace fern::platform
