#pragma once

#include <exception>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/canvas/pointer_event_data.h"
#include "platform/canvas/pointer_handlers.h"
#include "platform/objects/game_object.h"

namespace fern::platform {

namespace detail {

// Enabled behaviours of active objects (and other components of active objects), not about to be destroyed.
bool TakesPointerMessages(const Component& component);

}  // namespace detail

// Routes the pointer to canvas widgets (the rules are on the handler interfaces, pointer_handlers.h) and
// answers hit tests. A widget is hit when its Graphic is enabled on an active object under an active,
// enabled root canvas, is a raycast target, no canvas group above it (up to one that ignores its parents)
// has blocksRaycasts off, and the screen point lies in its rect. The front-most hit is the last drawn:
// root canvases back to front, then each canvas's widgets in hierarchy order (parents before children,
// siblings in order).
struct EventSystem {
    // Every widget hit at the screen point, front first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screen);

    // The nearest object from `from` up its parents with an enabled handler of that kind, or none.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* from);
    // Calls every enabled handler of that kind on the object; false when it has none.
    template <class Handler, class Call>
    static bool Execute(GameObject* target, Call call);
    // Execute on GetEventHandler(from); returns the object that handled it, or none.
    template <class Handler, class Call>
    static GameObject* ExecuteHierarchy(GameObject* from, Call call);

    // The canvas pointer router of the input phase.
    static void RoutePointer();
    static void Reset();
};

template <class Handler>
GameObject* EventSystem::GetEventHandler(GameObject* from) {
    for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent()) {
        GameObject* object = t->gameObject();
        for (const auto& component : object->components())
            if (dynamic_cast<Handler*>(component.get()) && detail::TakesPointerMessages(*component))
                return object;
    }
    return nullptr;
}

template <class Handler, class Call>
bool EventSystem::Execute(GameObject* target, Call call) {
    if (!target) return false;
    // Handlers may add or remove components; the receivers are fixed first and checked again before each
    // call.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : target->components())
        if (dynamic_cast<Handler*>(component.get()) && detail::TakesPointerMessages(*component))
            receivers.emplace_back(component.get());
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.get();
        if (!component || !detail::TakesPointerMessages(*component)) continue;
        try {
            call(*dynamic_cast<Handler*>(component));
        } catch (const std::exception& error) {
            Log::Error("Pointer message to '" + component->name() + "' failed: " + error.what());
        } catch (...) {
            Log::Error("Pointer message to '" + component->name() + "' failed with an unknown error");
        }
    }
    return !receivers.empty();
}

template <class Handler, class Call>
GameObject* EventSystem::ExecuteHierarchy(GameObject* from, Call call) {
    GameObject* handler = GetEventHandler<Handler>(from);
    if (handler) Execute<Handler>(handler, call);
    return handler;
}

}  // namespace fern::platform
