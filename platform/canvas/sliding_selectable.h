#pragma once

#include <optional>

#include "platform/canvas/selectable.h"
#include "platform/canvas/ui_event.h"

namespace fern::platform {

// The base of the widgets whose value the pointer sets by where it presses and drags along their rect
// (sliders and scrollbars): the press and every drag step hand the pointer's place across the rect, 0 at the
// direction's start and 1 at its end, to the widget while it can be used. A set value is first constrained
// by the widget (held in range, stepped); a change calls the change listeners with the new value, the same
// value again calls nothing, and a value that is not a number is logged and ignored.
class SlidingSelectable : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction) { direction_ = direction; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    // value (float).
    static void RegisterProperties(PropertyTable& table);

protected:
    virtual float Constrain(float input) const = 0;
    virtual void FollowPointer(float place) = 0;
    // Constrains the value again after a setting changed, telling the listeners when that moves it.
    void Reconstrain() { Set(value_, true); }

private:
    void Set(float input, bool notify);
    void Track(const PointerEventData& eventData);
    // None off the canvas or for an empty rect.
    std::optional<float> PointerPlace(Vector2 screen) const;

    float value_ = 0.0f;
    Direction direction_ = Direction::LeftToRight;
};

}  // namespace fern::platform
