#pragma once

#include "platform/canvas/pointer_event_data.h"

namespace fern::platform {

// Canvas pointer messages. A component implements the ones it wants next to its component base, e.g.
// `class Slot : public Image, public IPointerDownHandler`. Only enabled behaviours of active objects get
// them.
//
// Routing (EventSystem): the front-most raycast-target graphic under the pointer is hit. Down goes to the
// nearest object from the hit one up its parents with a down handler; that object (or, without one, the
// nearest with a click handler) is the pressed object. Drag steps go to the nearest object with a drag
// handler, once in every frame after the press while the pointer is held, moved or not (delta tells).
// Up goes to the pressed object wherever the pointer is released; click follows when the release is over
// the same click handler. Enter and exit go to every object from the hit one up to the first parent it
// shares with the previous one, while the pointer is held; the release exits them all after the up.
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace fern::platform
