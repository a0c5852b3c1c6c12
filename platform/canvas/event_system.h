#pragma once

#include <algorithm>
#include <cstdint>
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
    // The same into a buffer the caller keeps.
    static void RaycastAll(Vector2 screen, std::vector<RaycastResult>& hits);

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
            if (ComponentCast<Handler>(component.get()) && detail::TakesPointerMessages(*component))
                return object;
    }
    return nullptr;
}

template <class Handler, class Call>
bool EventSystem::Execute(GameObject* target, Call call) {
    if (!target) return false;
    // Handlers may add components (removal waits for the end of the frame): the receivers are the ones
    // chosen first, a bit each (objects hold far fewer than 64 components), checked again before each call.
    const auto& components = target->components();
    const std::size_t count = std::min<std::size_t>(components.size(), 64);
    std::uint64_t chosen = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (ComponentCast<Handler>(components[i].get()) && detail::TakesPointerMessages(*components[i]))
            chosen |= std::uint64_t{1} << i;
    for (std::size_t i = 0; i < count; ++i) {
        if (!(chosen >> i & 1u)) continue;
        Component* component = components[i].get();
        if (!detail::TakesPointerMessages(*component)) continue;
        try {
            call(*ComponentCast<Handler>(component));
        } catch (const std::exception& error) {
            Log::Error("Pointer message to '" + component->name() + "' failed: " + error.what());
        } catch (...) {
            Log::Error("Pointer message to '" + component->name() + "' failed with an unknown error");
        }
    }
    return chosen != 0;
}

template <class Handler, class Call>
GameObject* EventSystem::ExecuteHierarchy(GameObject* from, Call call) {
    GameObject* handler = GetEventHandler<Handler>(from);
    if (handler) Execute<Handler>(handler, call);
    return handler;
}

}  // namespace fern::platform
