#pragma once

#include "platform/selectable.h"
#include "platform/ui_event.h"

namespace fern::platform {

// A scroll position from 0 to 1 with a handle covering `size` of the bar. Pressing or dragging puts the
// handle's middle under the pointer: value = (place − size ÷ 2) ÷ (1 − size), held in 0..1, where place is
// the pointer's place across the bar's rect from the direction's start. With steps, the value snaps to
// one of them. A change of value calls the change listeners.
class Scrollbar : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float size() const { return size_; }
    void SetSize(float size);
    // 0 or 1: continuous; more: that many evenly spaced values.
    int numberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int steps);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction) { direction_ = direction; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    // value, size (float).
    bool ReadProperty(std::string_view name, PropertyValue& out) const override;
    bool WriteProperty(std::string_view name, const PropertyValue& value) override;

private:
    void Set(float input, bool notify);
    void UpdateDrag(const PointerEventData& eventData);

    float value_ = 0.0f;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    Direction direction_ = Direction::LeftToRight;
};

}  // namespace fern::platform
