/*
 * Turns pointer gestures into queued input events, each followed by one call of the step function,
 * and remembers the last point so that a release or a drag can start from it. The object variants
 * first resolve a screen point; when that fails they report it and neither queue input nor run a
 * frame.
 */
#include "tests/support/pointer_driver.h"

#include <gtest/gtest.h>

#include "app/input_script.h"
#include "platform/input/input.h"

namespace fern::test {

using platform::Input;
using platform::Vector2;

PointerDriver::PointerDriver(std::function<void()> step) : step_(std::move(step)) {}

// The engine is captured by reference, so it must outlive the driver.
PointerDriver::PointerDriver(platform::Engine& engine) : step_([&engine] { engine.Step(); }) {}

void PointerDriver::Press(Vector2 screen) {
    position_ = screen;
    Input::PointerDown(screen);
    step_();
}

void PointerDriver::MoveTo(Vector2 screen) {
    position_ = screen;
    Input::PointerMove(screen);
    step_();
}

void PointerDriver::Release() {
    Input::PointerUp(position_);
    step_();
}

void PointerDriver::Tap(Vector2 screen) {
    Press(screen);
    Release();
}

void PointerDriver::DragTo(Vector2 screen, int moves) {
    // Copied because each MoveTo overwrites position_. From x 0 to x 100 in 4 moves, the stops are
    // 25, 50, 75 and 100; with zero moves no event is sent.
    const Vector2 from = position_;
    for (int i = 1; i <= moves; ++i)
        MoveTo(from + (screen - from) * (static_cast<float>(i) / static_cast<float>(moves)));
}

bool PointerDriver::PointOf(const platform::GameObject* object, Vector2& out) const {
    if (!object) {
        ADD_FAILURE() << "PointerDriver: no object to press";
        return false;
    }
    const auto point = app::InputScript::ScreenPointOf(*object);
    if (!point) {
        ADD_FAILURE() << "PointerDriver: '" << object->name() << "' has no 2D collider or widget";
        return false;
    }
    out = *point;
    return true;
}

bool PointerDriver::PressObject(const platform::GameObject* object) {
    Vector2 point;
    if (!PointOf(object, point)) return false;
    Press(point);
    return true;
}

bool PointerDriver::MoveToObject(const platform::GameObject* object) {
    Vector2 point;
    if (!PointOf(object, point)) return false;
    MoveTo(point);
    return true;
}

bool PointerDriver::TapObject(const platform::GameObject* object) {
    if (!PressObject(object)) return false;
    Release();
    return true;
}

}  // namespace fern::test
