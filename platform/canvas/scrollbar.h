#pragma once

#include "platform/canvas/sliding_selectable.h"

namespace fern::platform {

// A scroll position from 0 to 1 with a handle covering `size` of the bar. Pressing or dragging puts the
// handle's middle under the pointer: value = (place − size ÷ 2) ÷ (1 − size), held in 0..1. With steps, the
// value snaps to one of them.
class Scrollbar : public SlidingSelectable {
public:
    float size() const { return size_; }
    void SetSize(float size);
    // 0 or 1: continuous; more: that many evenly spaced values.
    int numberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int steps);

    // SlidingSelectable's value plus size (float).
    static void RegisterProperties(PropertyTable& table);

protected:
    float Constrain(float input) const override;
    void FollowPointer(float place) override;

private:
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
};

}  // namespace fern::platform
