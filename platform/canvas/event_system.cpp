/*
 * Turns the frame's pointer events into enter, exit, down, drag, up and click calls on canvas
 * objects. RoutePointer brings the canvases up to date, plays the queued events through Press,
 * Hover and Release, then hovers once more and drags if the pointer is still held. Each step finds
 * its target with a hit test that walks the root canvases in draw order and reverses the result,
 * so the front-most graphic comes first. One PointerState carries the press, drag and hover
 * targets from frame to frame, and Reset clears it.
 */
#include "platform/canvas/event_system.h"

#include <algorithm>

#include "platform/base/statics.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/rect_transform.h"
#include "platform/input/input.h"
#include "platform/objects/behaviour.h"

namespace fern::platform {

namespace {

struct PointerState {
    bool held = false;
    PointerEventData data;
    // Where the press or the last Drag left off; Move events do not change it, so a drag delta
    // covers all the moves since then.
    Vector2 lastDragPosition;
    // The objects entered: the chain from the one under the pointer up its parents, deepest first.
    std::vector<Ref<GameObject>> hovered;
};

PointerState& Pointers() {
    static PointerState state;
    return state;
}

// Exists for its initialiser, which puts Reset among the functions that Statics::ResetAll runs.
const bool eventSystemReset = Statics::Register(&EventSystem::Reset);

// What a hit test looks for: the screen point, and the same point on the root canvas being walked.
struct HitQuery {
    Vector2 screen;
    Vector2 canvasPoint;
    const Canvas* canvas = nullptr;
};

// Walks down from a root canvas, carrying each parent's rect so no widget walks back up for it.
void CollectHits(const Transform& at, bool blocked, bool isRoot, const Rect& parentRect,
                 const HitQuery& query, std::vector<RaycastResult>& hits) {
    GameObject* object = at.gameObject();
    // Returning here skips the whole subtree, so children need not check their parents' active
    // state.
    if (!object->activeSelf() || object->IsDestroyPending()) return;
    // The root is exempt because RootCanvasesInDrawOrder has already dropped disabled ones.
    if (!isRoot)
        if (const Canvas* nested = object->GetComponent<Canvas>(); nested && !nested->enabled()) return;
    for (const auto& component : object->components()) {
        const auto* group = ComponentCast<CanvasGroup>(component.get());
        if (!group || !group->enabled()) continue;
        // Blocked means that graphics from here down cannot be hit. Under a parent group that does
        // not block raycasts it arrives true; a group here that ignores its parents and does block
        // raycasts turns it back to false for this subtree.
        blocked = (group->ignoreParentGroups() ? false : blocked) || !group->blocksRaycasts();
    }
    const auto* rectTransform = ComponentCast<RectTransform>(&at);
    const Rect own =
        !rectTransform ? Rect{} : (isRoot ? rectTransform->rect() : rectTransform->RectWithin(parentRect));
    if (!blocked && rectTransform) {
        // The outer optional tells whether the conversion was made, the inner one whether it gave
        // a point. The conversion runs at most once per object, and only if a graphic needs it.
        std::optional<std::optional<Vector2>> local;
        for (const auto& component : object->components()) {
            Graphic* graphic = ComponentCast<Graphic>(component.get());
            if (!graphic || !graphic->enabled() || graphic->IsDestroyPending() || !graphic->raycastTarget())
                continue;
            if (!local) local = rectTransform->CanvasPointToLocalPoint(query.canvasPoint, *query.canvas);
            if (*local && own.Contains(**local))
                hits.push_back({Ref<GameObject>(object), Ref<Graphic>(graphic), query.screen});
        }
    }
    // Children follow their parent's graphics, which keeps the hits back to front. They are
    // visited even when the point is outside this rect, so a child that sticks out of its parent
    // can still be hit.
    for (const Transform* child : at.children())
        CollectHits(*child, blocked, false, own, query, hits);
}

RaycastResult TopHit(Vector2 screen) {
    // Kept from call to call: a hit test calls nothing of the game's.
    static std::vector<RaycastResult> hits;
    EventSystem::RaycastAll(screen, hits);
    return hits.empty() ? RaycastResult{} : hits.front();
}

// Returns the deepest object that is in both parent chains, which may be a or b itself, or null if
// they share none.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (Transform* t1 = a->transform(); t1; t1 = t1->parent())
        for (Transform* t2 = b->transform(); t2; t2 = t2->parent())
            if (t1 == t2) return t1->gameObject();
    return nullptr;
}

void ExitAll(PointerState& s) {
    std::vector<Ref<GameObject>> left;
    // The list is emptied before any handler runs, so the handlers already find nothing hovered.
    left.swap(s.hovered);
    for (const Ref<GameObject>& object : left)
        EventSystem::Execute<IPointerExitHandler>(object.get(),
                                                  [&s](IPointerExitHandler& h) { h.OnPointerExit(s.data); });
}

void Unhover(PointerState& s, GameObject* object) {
    std::erase_if(s.hovered, [object](const Ref<GameObject>& entry) { return entry.get() == object; });
}

// Exits the objects the pointer left and enters the ones it reached, stopping at the parent they share.
void EnterAndExit(PointerState& s, GameObject* reached) {
    PointerEventData& d = s.data;
    GameObject* current = d.pointerEnter.get();
    // With no current object, whatever is still listed as hovered gets its exit first, and then
    // the whole chain of the reached object is entered.
    if (!reached || !current) {
        ExitAll(s);
        if (!reached) {
            d.pointerEnter.reset();
            return;
        }
    }
    if (current == reached) return;
    // Moving from button A to button B in one panel exits A and enters B, while the panel hears
    // nothing. Moving from the panel to its own child makes the panel the common object, so
    // nothing exits and only the child is entered.
    GameObject* common = current ? CommonRoot(current, reached) : nullptr;
    for (Transform* t = current ? current->transform() : nullptr; t; t = t->parent()) {
        GameObject* object = t->gameObject();
        if (object == common) break;
        EventSystem::Execute<IPointerExitHandler>(object,
                                                  [&d](IPointerExitHandler& h) { h.OnPointerExit(d); });
        Unhover(s, object);
    }
    // Changed between the two loops, so exit handlers still see the old object here and enter
    // handlers the new one.
    d.pointerEnter = reached;
    std::vector<Ref<GameObject>> entered;
    for (Transform* t = reached->transform(); t && t->gameObject() != common; t = t->parent()) {
        EventSystem::Execute<IPointerEnterHandler>(t->gameObject(),
                                                   [&d](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
        entered.emplace_back(t->gameObject());
    }
    // The new entries are deeper than the shared parents still listed, so inserting them in front
    // keeps the list deepest first.
    s.hovered.insert(s.hovered.begin(), entered.begin(), entered.end());
}

void Hover(PointerState& s, Vector2 position) {
    // RoutePointer reads this position again for its last hover and for the drag delta.
    s.data.position = position;
    s.data.pointerCurrentRaycast = TopHit(position);
    EnterAndExit(s, s.data.pointerCurrentRaycast.gameObject.get());
}

void Press(PointerState& s, Vector2 position) {
    PointerEventData& d = s.data;
    s.held = true;
    d.position = position;
    d.delta = {};
    d.pressPosition = position;
    d.eligibleForClick = true;
    d.pointerCurrentRaycast = TopHit(position);
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    GameObject* over = d.pointerCurrentRaycast.gameObject.get();
    // The objects under the pointer are entered before any of them hears of the press.
    EnterAndExit(s, over);
    GameObject* pressed = EventSystem::ExecuteHierarchy<IPointerDownHandler>(
        over, [&d](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // With no down handler in the chain, the click handler counts as the pressed object; otherwise
    // a widget that only handles clicks could never match in Release.
    if (!pressed) pressed = EventSystem::GetEventHandler<IPointerClickHandler>(over);
    d.pointerPress = pressed;
    d.rawPointerPress = over;
    d.pointerDrag = EventSystem::GetEventHandler<IDragHandler>(over);
    s.lastDragPosition = position;
}

// Runs at most once per RoutePointer call. After a press at (100, 100) and moves to (104, 100) and
// (110, 100), the next drag reports a single delta of (10, 0). It also runs when the pointer has
// not moved, with a zero delta.
void Drag(PointerState& s) {
    PointerEventData& d = s.data;
    d.delta = d.position - s.lastDragPosition;
    s.lastDragPosition = d.position;
    EventSystem::Execute<IDragHandler>(d.pointerDrag.get(), [&d](IDragHandler& h) { h.OnDrag(d); });
}

void Release(PointerState& s, Vector2 position) {
    PointerEventData& d = s.data;
    d.position = position;
    d.delta = position - s.lastDragPosition;
    d.pointerCurrentRaycast = TopHit(position);
    GameObject* pressed = d.pointerPress.get();
    // The pressed object hears of the release wherever the pointer is now.
    EventSystem::Execute<IPointerUpHandler>(pressed, [&d](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickTarget =
        EventSystem::GetEventHandler<IPointerClickHandler>(d.pointerCurrentRaycast.gameObject.get());
    // A click needs the release to be over the object that was pressed: sliding off a button
    // before letting go gives it the up call but no click.
    if (pressed && pressed == clickTarget && d.eligibleForClick)
        EventSystem::Execute<IPointerClickHandler>(pressed,
                                                   [&d](IPointerClickHandler& h) { h.OnPointerClick(d); });
    d.eligibleForClick = false;
    d.pointerPress.reset();
    d.rawPointerPress.reset();
    d.pointerDrag.reset();
    s.held = false;
    // Hover lasts only as long as the press, so lifting the pointer exits everything still
    // entered.
    EnterAndExit(s, nullptr);
}

}  // namespace

namespace detail {

bool TakesPointerMessages(const Component& component) {
    if (component.IsDestroyPending()) return false;
    // A behaviour has its own enabled flag to respect; other components depend only on their
    // object being active.
    if (const auto* behaviour = ComponentCast<Behaviour>(&component)) return behaviour->isActiveAndEnabled();
    return component.gameObject() && component.gameObject()->activeInHierarchy();
}

}  // namespace detail

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) {
    std::vector<RaycastResult> hits;
    RaycastAll(screen, hits);
    return hits;
}

void EventSystem::RaycastAll(Vector2 screen, std::vector<RaycastResult>& hits) {
    static std::vector<Canvas*> canvases;
    hits.clear();
    Canvas::RootCanvasesInDrawOrder(canvases);
    for (const Canvas* canvas : canvases) {
        const HitQuery query{screen, canvas->ScreenToCanvasPoint(screen), canvas};
        CollectHits(*canvas->transform(), false, true, Rect{}, query, hits);
    }
    // The canvases and their widgets were collected back to front, and TopHit relies on the
    // front-most being first.
    std::reverse(hits.begin(), hits.end());
}

void EventSystem::RoutePointer() {
    // Comes first so that the hit tests below use the layout for the current screen size.
    Canvas::ForceUpdateCanvases();
    PointerState& s = Pointers();
    bool pressedNow = false;
    // Events are only added to the next frame's queue meanwhile, so this frame's list holds still.
    const std::vector<PointerEvent>& events = Input::PointerEventsThisFrame();
    for (const PointerEvent& event : events) {
        switch (event.kind) {
            case PointerEvent::Kind::Down:
                // A second Down while the pointer is held is ignored, so the first press keeps its
                // targets.
                if (!s.held) {
                    Press(s, event.position);
                    pressedNow = true;
                }
                break;
            case PointerEvent::Kind::Move:
                // Moves without a press are dropped: there is no hover for a free pointer.
                if (s.held) Hover(s, event.position);
                break;
            case PointerEvent::Kind::Up:
                if (s.held) Release(s, event.position);
                break;
        }
    }
    // A press and release within one frame have both been handled by now, click included, and end
    // here without a drag.
    if (!s.held) return;
    // Widgets can move under a finger that holds still.
    Hover(s, s.data.position);
    // The frame of the press sends no drag; movement within it is part of the next frame's delta,
    // which starts from the press position.
    if (!pressedNow) Drag(s);
}

// Forgets the press and the hovered objects without sending them up or exit calls.
void EventSystem::Reset() {
    Pointers() = PointerState{};
}

}  // namespace fern::platform
