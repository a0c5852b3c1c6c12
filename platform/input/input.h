#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace fern::platform {

// One pointer event applied this frame, in the order it was injected.
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Down;
    // Screen pixels, origin bottom-left.
    Vector2 position;
};

// The engine's input state as game code reads it, and the injection that tests and the runner drive.
//
// Injected pointer events and key changes are queued and applied in order at the next pointer-input phase
// (frame step 4), so everything the game reads from then on sees them as "this frame"; the "down" and "up"
// answers hold until that frame ends. A press and a release injected for the same frame both count:
// GetMouseButtonDown and GetMouseButtonUp are then true together and GetMouseButton is false. A press while
// held and a release or move while not held are ignored. One pointer only: mouse button 0 and the single
// touch.
struct Input {
    // Injection. Positions are screen pixels, origin bottom-left.
    static void PointerDown(Vector2 screen);
    static void PointerMove(Vector2 screen);
    static void PointerUp(Vector2 screen);
    static void PressKey(std::string_view name);
    static void ReleaseKey(std::string_view name);
    // Axes hold their value until set again; they need no frame to apply.
    static void SetAxis(std::string_view name, float value);

    // Frame state. Buttons other than 0 never go down.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // The pointer's last known screen position (z is 0); it stays where the last event left it.
    static Vector3 mousePosition();
    // 1 while the pointer is held (also in the frame it went down), else 0.
    static int touchCount();

    // Keys and buttons share one table of names ("space", "e", "Jump", ...).
    static bool GetKeyDown(std::string_view name);
    static bool GetKey(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool GetButtonDown(std::string_view name) { return GetKeyDown(name); }
    static bool GetButton(std::string_view name) { return GetKey(name); }
    static bool GetButtonUp(std::string_view name) { return GetKeyUp(name); }
    // 0 for an axis never set.
    static float GetAxis(std::string_view name);

    // The pointer events applied in this frame's pointer-input phase, in order; empty in a frame without
    // any. Routers read these rather than the summarised frame state above. Reading them applies this
    // frame's queue first if that has not happened yet, so the answer never depends on kit order.
    static const std::vector<PointerEvent>& PointerEventsThisFrame();

    // The pointer-input phase of the frame: applies the queue, then routes this frame's pointer events to
    // the 2D colliders (PointerRouter) and then to the canvas widgets (EventSystem), always in that order.
    static void RunPointerPhase();

    // Back to no pointer, no keys, no axes, nothing queued (statics reset).
    static void Reset();
};

}  // namespace fern::platform
