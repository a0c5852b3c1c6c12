/*
 * Collects injected pointer and key changes in queues and turns them into per-frame state. The
 * injection calls for these only append; ApplyQueue empties the queues at most once per frame
 * number, rebuilding the down and up answers and the list of accepted pointer events.
 * RunPointerPhase does this before routing and PointerEventsThisFrame does it on demand, so
 * whichever comes first in a frame does the work. Axes skip the queue. All of this state lives in
 * one static object, which a reset replaces.
 */
#include "platform/input/input.h"

#include <array>
#include <map>
#include <set>

#include "platform/base/statics.h"
#include "platform/canvas/event_system.h"
#include "platform/input/pointer_router.h"
#include "platform/objects/engine.h"
#include "platform/time/time.h"

namespace fern::platform {

namespace {

struct KeyChange {
    std::string name;
    bool down = false;
};

struct InputState {
    std::vector<PointerEvent> queuedPointer;
    std::vector<KeyChange> queuedKeys;
    std::vector<PointerEvent> pointerThisFrame;
    // The queue being applied, swapped with the live one so both keep their buffers.
    std::vector<PointerEvent> applyingPointer;
    std::vector<KeyChange> applyingKeys;
    // The frame whose queue was applied last; "down" and "up" answers count only within it.
    int appliedFrame = -1;
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    Vector2 position;
    std::set<std::string, std::less<>> keysHeld;
    std::set<std::string, std::less<>> keysDown;
    std::set<std::string, std::less<>> keysUp;
    std::map<std::string, float, std::less<>> axes;
};

InputState& InputNow() {
    static InputState state;
    return state;
}

// The down and up flags are cleared only when the next queue is applied, so until then their
// readers need this test to avoid answering for an older frame.
bool InAppliedFrame() {
    return InputNow().appliedFrame == Time::frameCount();
}

void ApplyPointer(InputState& s, const PointerEvent& event) {
    switch (event.kind) {
        case PointerEvent::Kind::Down:
            // A refused event returns before the end of the function, so it neither moves the
            // position nor reaches the list the routers read.
            if (s.held) return;
            s.held = true;
            s.wentDown = true;
            break;
        case PointerEvent::Kind::Move:
            if (!s.held) return;
            break;
        case PointerEvent::Kind::Up:
            if (!s.held) return;
            s.held = false;
            s.wentUp = true;
            break;
    }
    s.position = event.position;
    s.pointerThisFrame.push_back(event);
}

// A key pressed and released in one queue ends up in both keysDown and keysUp but not in keysHeld.
void ApplyKey(InputState& s, const KeyChange& change) {
    if (change.down) {
        // A repeated press while held inserts nothing, so it is not reported as down again.
        if (s.keysHeld.insert(change.name).second) s.keysDown.insert(change.name);
    } else if (s.keysHeld.erase(change.name) > 0) {
        s.keysUp.insert(change.name);
    }
}

void ApplyQueue() {
    InputState& s = InputNow();
    // Later calls in the same frame leave the queue alone; events injected after the first call
    // wait for the next frame.
    if (InAppliedFrame()) return;
    s.appliedFrame = Time::frameCount();
    s.wentDown = false;
    s.wentUp = false;
    s.pointerThisFrame.clear();
    s.keysDown.clear();
    s.keysUp.clear();
    // The applying list was left empty last time, so the swap also empties the live queue.
    s.applyingPointer.swap(s.queuedPointer);
    for (const PointerEvent& event : s.applyingPointer)
        ApplyPointer(s, event);
    s.applyingPointer.clear();
    s.applyingKeys.swap(s.queuedKeys);
    for (const KeyChange& change : s.applyingKeys)
        ApplyKey(s, change);
    s.applyingKeys.clear();
}

void ResetInput() {
    InputNow() = InputState{};
}

// Exists for its initialiser, which hands ResetInput to Statics.
const bool inputReset = Statics::Register(&ResetInput);

}  // namespace

void Input::PointerDown(Vector2 screen) {
    InputNow().queuedPointer.push_back({PointerEvent::Kind::Down, screen});
}
void Input::PointerMove(Vector2 screen) {
    InputNow().queuedPointer.push_back({PointerEvent::Kind::Move, screen});
}
void Input::PointerUp(Vector2 screen) {
    InputNow().queuedPointer.push_back({PointerEvent::Kind::Up, screen});
}
void Input::PressKey(std::string_view name) {
    InputNow().queuedKeys.push_back({std::string(name), true});
}
void Input::ReleaseKey(std::string_view name) {
    InputNow().queuedKeys.push_back({std::string(name), false});
}

void Input::SetAxis(std::string_view name, float value) {
    auto& axes = InputNow().axes;
    // The map's std::less<> lets the lookup take the string_view directly; a string is built only
    // for a new axis.
    auto it = axes.find(name);
    if (it == axes.end()) {
        axes.emplace(std::string(name), value);
    } else {
        it->second = value;
    }
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && InAppliedFrame() && InputNow().wentDown;
}
bool Input::GetMouseButton(int button) {
    // Held state carries over between frames, so it needs no frame test.
    return button == 0 && InputNow().held;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && InAppliedFrame() && InputNow().wentUp;
}
Vector3 Input::mousePosition() {
    return Vector3(InputNow().position);
}
int Input::touchCount() {
    return InputNow().held ? 1 : 0;
}

bool Input::GetKeyDown(std::string_view name) {
    return InAppliedFrame() && InputNow().keysDown.contains(name);
}
bool Input::GetKey(std::string_view name) {
    return InputNow().keysHeld.contains(name);
}
bool Input::GetKeyUp(std::string_view name) {
    return InAppliedFrame() && InputNow().keysUp.contains(name);
}

float Input::GetAxis(std::string_view name) {
    const auto& axes = InputNow().axes;
    auto it = axes.find(name);
    return it == axes.end() ? 0.0f : it->second;
}

const std::vector<PointerEvent>& Input::PointerEventsThisFrame() {
    ApplyQueue();
    return InputNow().pointerThisFrame;
}

// The world's colliders take the pointer before the widgets, as on the device.
void Input::RunPointerPhase() {
    ApplyQueue();
    PointerRouter::Step();
    EventSystem::RoutePointer();
}

void Input::Reset() {
    ResetInput();
}

}  // namespace fern::platform
