#pragma once

#include <string_view>

#include "platform/tween/animation_curve.h"

namespace fern::platform {

// The tween kit's ease types. The numbers are part of the contract: game data names eases by number.
enum class EaseType : int {
    Linear = 0,
    EaseInSine = 1,
    EaseOutSine = 2,
    EaseInOutSine = 3,
    EaseInQuad = 4,
    EaseOutQuad = 5,
    EaseInOutQuad = 6,
    EaseInCubic = 7,
    EaseOutCubic = 8,
    EaseInOutCubic = 9,
    EaseInQuart = 10,
    EaseOutQuart = 11,
    EaseInOutQuart = 12,
    EaseInQuint = 13,
    EaseOutQuint = 14,
    EaseInOutQuint = 15,
    EaseInExpo = 16,
    EaseOutExpo = 17,
    EaseInOutExpo = 18,
    EaseInCirc = 19,
    EaseOutCirc = 20,
    EaseInOutCirc = 21,
    EaseInElastic = 22,
    EaseOutElastic = 23,
    EaseInOutElastic = 24,
    EaseInBack = 25,
    EaseOutBack = 26,
    EaseInOutBack = 27,
    EaseInBounce = 28,
    EaseOutBounce = 29,
    EaseInOutBounce = 30,
    AnimationCurve = 31,
};

inline constexpr int kEaseTypeCount = 32;
inline constexpr EaseType kDefaultEase = EaseType::EaseOutQuad;
inline constexpr float kBackOvershoot = 1.70158f;

// Shape parameters of the families that have them; zero means the family's default.
//   amplitude: Elastic, in units of the whole change (at most 1 means no extra swing); Back, the overshoot
//              (default 1.70158).
//   period:    Elastic, as a fraction of the duration (default 0.3, or 0.45 for InOut).
//   curve:     the AnimationCurve type, evaluated over 0..1; without one (or with no keys) it is linear.
struct EaseShape {
    float amplitude = 0.0f;
    float period = 0.0f;
    const AnimationCurve* curve = nullptr;
};

// Penner's curves over normalised time: 0 at t = 0 and 1 at t = 1 (Elastic and Back pass beyond 0..1 on
// the way). Times outside 0..1 are clamped.
float Ease(EaseType type, float t, const EaseShape& shape = {});

// The ease of a number as stored in game data; an unknown number is logged and gives the default ease.
EaseType EaseFromNumber(int number);

std::string_view EaseName(EaseType type);

}  // namespace fern::platform
