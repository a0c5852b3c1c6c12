#pragma once

#include "platform/selectable.h"
#include "platform/ui_event.h"

namespace fern::platform {

// A value between a minimum and a maximum, set by code or by pressing and dragging along the slider's rect
// (the pointer's place across the rect, from the direction's start, gives the normalised value). A change
// of value calls the change listeners with the new value; the same value again calls nothing.
class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float minValue() const { return minValue_; }
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    // Values are rounded to whole numbers (halves to even, as the engine rounds).
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    // The value as 0 to 1 between minimum and maximum (0 when they are equal).
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction) { direction_ = direction; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    // value, normalizedValue (float).
    bool ReadProperty(std::string_view name, PropertyValue& out) const override;
    bool WriteProperty(std::string_view name, const PropertyValue& value) override;

private:
    void Set(float input, bool notify);
    float ClampValue(float input) const;
    void UpdateDrag(const PointerEventData& eventData);

    float value_ = 0.0f;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
};

}  // namespace fern::platform
