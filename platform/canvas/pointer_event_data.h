#pragma once

#include "platform/base/math.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::platform {

class Graphic;

// The widget found under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Vector2 screenPosition;

    bool isValid() const { return static_cast<bool>(gameObject); }
};

// The pointer as canvas handlers see it. Positions are screen pixels, origin bottom-left.
struct PointerEventData {
    Vector2 position;
    // Movement since the last drag step (or the press), zero when the pointer held still.
    Vector2 delta;
    Vector2 pressPosition;
    // The object that took the press (its down handler, or else its click handler), the one that
    // receives drag steps, and the one the pointer is over now.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerEnter;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool eligibleForClick = false;

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace fern::platform
