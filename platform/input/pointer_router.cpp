#include "platform/input/pointer_router.h"

#include <vector>

#include "platform/input/input.h"
#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/physics2d/collider_2d.h"
#include "platform/physics2d/physics_2d.h"
#include "platform/render/camera.h"

namespace fern::platform {

namespace {

struct RouterState {
    Ref<GameObject> pressed;
    Ref<GameObject> hovered;
    bool held = false;
    // Nothing is under a pointer that has never touched the screen.
    bool placed = false;
    Vector2 position;
};

RouterState& Router() {
    static RouterState state;
    return state;
}

GameObject* ObjectAt(Vector2 screen) {
    // Kept from call to call; nothing below calls back into the game.
    static std::vector<Camera*> cameras;
    Camera::AllCameras(cameras);
    if (cameras.empty()) {
        Collider2D* hit = Physics2D::OverlapPoint(screen);
        return hit ? hit->gameObject() : nullptr;
    }
    // One ray a camera, the colliders' shapes worked out once for all; a later camera's hit wins.
    static std::vector<Physics2D::Ray> rays;
    static std::vector<RaycastHit2D> hits;
    rays.clear();
    for (Camera* camera : cameras) {
        const Camera::Ray ray = camera->ScreenPointToRay(screen);
        rays.push_back({ray.origin, ray.direction, camera->farClipPlane - camera->nearClipPlane,
                        camera->cullingMask & Physics2D::DefaultRaycastLayers});
    }
    Physics2D::GetRayIntersections(rays, hits);
    GameObject* found = nullptr;
    for (const RaycastHit2D& hit : hits)
        if (hit) found = hit.collider->gameObject();
    return found;
}

void Send(const Ref<GameObject>& target, void (Behaviour::*message)()) {
    if (GameObject* object = target.get()) SendColliderMessage(*object, message);
}

void Hover(RouterState& s, GameObject* under) {
    if (s.hovered == under) return;
    const Ref<GameObject> left = s.hovered;
    s.hovered = under;
    Send(left, &Behaviour::OnMouseExit);
    Send(Ref<GameObject>(under), &Behaviour::OnMouseEnter);
}

}  // namespace

void PointerRouter::Step() {
    RouterState& s = Router();
    bool pressedNow = false;
    bool dragged = false;
    auto dragOnce = [&] {
        if (dragged || pressedNow || !s.held || !s.pressed) return;
        dragged = true;
        Send(s.pressed, &Behaviour::OnMouseDrag);
    };
    // Events are only added to the next frame's queue meanwhile, so this frame's list holds still.
    const std::vector<PointerEvent>& events = Input::PointerEventsThisFrame();
    for (const PointerEvent& event : events) {
        s.placed = true;
        s.position = event.position;
        GameObject* under = ObjectAt(event.position);
        switch (event.kind) {
            case PointerEvent::Kind::Down:
                s.held = true;
                pressedNow = true;
                s.pressed = under;
                Send(s.pressed, &Behaviour::OnMouseDown);
                break;
            case PointerEvent::Kind::Move:
                dragOnce();
                break;
            case PointerEvent::Kind::Up: {
                s.held = false;
                const Ref<GameObject> released = s.pressed;
                s.pressed.reset();
                // Released over what was pressed: the engine's "up as button", i.e. a click.
                if (released && released.get() == under) Send(released, &Behaviour::OnMouseUpAsButton);
                Send(released, &Behaviour::OnMouseUp);
                break;
            }
        }
        Hover(s, under);
    }
    if (events.empty() && s.placed) {
        // Under a still pointer only an enter or exit can happen: with no class in the scene that takes
        // either, the look for what is under it (every live collider's shape) is skipped.
        const Engine* engine = Engine::Current();
        const bool hovering = !engine || engine->HasHoverListeners();
        GameObject* under = hovering ? ObjectAt(s.position) : nullptr;
        dragOnce();
        if (hovering) Hover(s, under);
    }
}

void PointerRouter::Reset() {
    Router() = RouterState{};
}

}  // namespace fern::platform
