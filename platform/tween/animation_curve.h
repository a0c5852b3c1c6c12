#pragma once

#include <vector>

namespace fern::platform {

// One key of a curve: the value at a time, with the slopes arriving at it and leaving it.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A curve through keyframes, cubic Hermite between neighbours as the editor draws it. Before the first key
// it holds the first value and after the last key the last value; an infinite tangent holds a step.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A curve from (0, 0) to (1, 1) with flat ends.
    static AnimationCurve EaseInOut();

    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace fern::platform
