#pragma once

#include "platform/canvas/sliding_selectable.h"

namespace fern::platform {

// A value between a minimum and a maximum, set by code or by pressing and dragging along the slider's rect
// (the pointer's place across the rect gives the normalised value).
class Slider : public SlidingSelectable {
public:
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

    // SlidingSelectable's value plus normalizedValue (float).
    static void RegisterProperties(PropertyTable& table);

protected:
    float Constrain(float input) const override;
    void FollowPointer(float place) override { SetNormalizedValue(place); }

private:
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
};

}  // namespace fern::platform
