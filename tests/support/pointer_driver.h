#pragma once

#include <functional>

#include "platform/base/math.h"
#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"

namespace fern::test {

// Drives the injected pointer the way a finger would, one frame per call: each call queues its event and
// steps a frame, so the game sees it in that frame. Screen points are pixels, origin bottom-left.
class PointerDriver {
public:
    // `step` runs one frame, e.g. `[this] { Step(); }` inside an EngineTest.
    explicit PointerDriver(std::function<void()> step);
    explicit PointerDriver(platform::Engine& engine);

    void Press(platform::Vector2 screen);
    void MoveTo(platform::Vector2 screen);
    // Releases where the pointer is.
    void Release();
    // Press and release at one point, two frames.
    void Tap(platform::Vector2 screen);
    // Moves to `screen` in `moves` even steps, one frame each.
    void DragTo(platform::Vector2 screen, int moves);

    // Presses at the centre of the object's 2D collider bounds (or widget); a test failure when it has none.
    bool PressObject(const platform::GameObject* object);
    bool MoveToObject(const platform::GameObject* object);
    bool TapObject(const platform::GameObject* object);

    platform::Vector2 position() const { return position_; }

private:
    bool PointOf(const platform::GameObject* object, platform::Vector2& out) const;

    std::function<void()> step_;
    platform::Vector2 position_;
};

}  // namespace fern::test
