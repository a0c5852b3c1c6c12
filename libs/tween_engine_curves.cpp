/*
 * Holds the easing math: stateless functions that turn a progress value from 0 to 1 into a number
 * on the way from start to end, and a lookup that picks one by kind. Some overshoot on the way,
 * and the punch swings around 0 instead. In-forms begin slowly and out-forms end slowly; the
 * in-out forms, apart from the sine, double the value and join two halves at the midpoint.
 */
#include "libs/tween_engine.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "platform/base/math.h"

namespace fern::libs {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;
// Sets how far the back curves overshoot; BackIn dips about a tenth of the change below start. The
// next constant must stay this plus 1, or BackIn no longer lands on end at value 1.
constexpr float kBack = 1.70158f;
constexpr float kBackPlusOne = 2.70158f;
constexpr float kBackInOut = 2.5949094f;
constexpr float kBackInOutPlusOne = 3.5949094f;
constexpr float kElasticPeriod = 0.3f;
// A quarter of the period, so ElasticOut's sine is -1 at value 0 and cancels the change, leaving
// start.
constexpr float kElasticPhase = 0.075f;

float Pow2(float exponent) {
    return std::pow(2.0f, exponent);
}

// The bounce's own shape from 0 to 1.
float BounceShape(float x) {
    // Four parabola arcs that meet at height 1. The dips after the first arc reach 0.75, 0.9375
    // and 0.984375, each a quarter as deep as the one before. For x 0.5, x - 0.54545456 is about
    // -0.0455; squared and scaled that is about 0.0156, and adding 0.75 gives about 0.766.
    if (x < 0.36363637f) return 7.5625f * x * x;
    if (x < 0.72727275f) {
        x -= 0.54545456f;
        return 7.5625f * x * x + 0.75f;
    }
    if (static_cast<double>(x) < 0.9090909090909091) {
        x -= 0.8181818f;
        return 7.5625f * x * x + 0.9375f;
    }
    x -= 0.95454544f;
    return 7.5625f * x * x + 0.984375f;
}

}  // namespace

float TweenEngine::Linear(float start, float end, float value) {
    return platform::Mathf::Lerp(start, end, value);
}

float TweenEngine::Spring(float start, float end, float value) {
    // The clamp matters: above 1, the base 1 - v would be negative and pow with 2.2 would return
    // NaN. At v 1 the sine term vanishes and the result is end.
    const float v = platform::Mathf::Clamp01(value);
    const float swing = std::sin(v * kPi * (0.2f + 2.5f * v * v * v)) * std::pow(1.0f - v, 2.2f) + v;
    return start + (end - start) * (swing * (1.0f + 1.2f * (1.0f - v)));
}

float TweenEngine::QuadIn(float start, float end, float value) {
    return start + (end - start) * value * value;
}

float TweenEngine::QuadOut(float start, float end, float value) {
    return start - (end - start) * value * (value - 2.0f);
}

float TweenEngine::QuadInOut(float start, float end, float value) {
    const float half = (end - start) / 2.0f;
    float u = value * 2.0f;
    if (u < 1.0f) return start + half * u * u;
    // From 0 to 10 at value 0.75, u goes from 1.5 to 0.5, and 0 - 5 * (0.5 * -1.5 - 1) gives 8.75.
    u -= 1.0f;
    return start - half * (u * (u - 2.0f) - 1.0f);
}

float TweenEngine::CubicIn(float start, float end, float value) {
    return start + (end - start) * value * value * value;
}

float TweenEngine::CubicOut(float start, float end, float value) {
    const float x = value - 1.0f;
    return start + (end - start) * (x * x * x + 1.0f);
}

float TweenEngine::CubicInOut(float start, float end, float value) {
    const float half = (end - start) / 2.0f;
    float u = value * 2.0f;
    if (u < 1.0f) return start + half * u * u * u;
    // Shifts the second half to -1..0; at the midpoint the cube is -1, and adding 2 gives one
    // half, where the first branch ends.
    u -= 2.0f;
    return start + half * (u * u * u + 2.0f);
}

float TweenEngine::QuartIn(float start, float end, float value) {
    return start + (end - start) * value * value * value * value;
}

float TweenEngine::QuartOut(float start, float end, float value) {
    const float x = value - 1.0f;
    // An even power loses the sign of x, so the term runs from 0 down to -1 and is subtracted,
    // where the cubic form adds.
    return start - (end - start) * (x * x * x * x - 1.0f);
}

float TweenEngine::QuartInOut(float start, float end, float value) {
    const float half = (end - start) / 2.0f;
    float u = value * 2.0f;
    if (u < 1.0f) return start + half * u * u * u * u;
    u -= 2.0f;
    return start - half * (u * u * u * u - 2.0f);
}

float TweenEngine::QuintIn(float start, float end, float value) {
    return start + (end - start) * value * value * value * value * value;
}

float TweenEngine::QuintOut(float start, float end, float value) {
    const float x = value - 1.0f;
    return start + (end - start) * (x * x * x * x * x + 1.0f);
}

float TweenEngine::QuintInOut(float start, float end, float value) {
    const float half = (end - start) / 2.0f;
    float u = value * 2.0f;
    if (u < 1.0f) return start + half * u * u * u * u * u;
    u -= 2.0f;
    return start + half * (u * u * u * u * u + 2.0f);
}

float TweenEngine::SineIn(float start, float end, float value) {
    const float change = end - start;
    return start + change - change * std::cos(value * kHalfPi);
}

float TweenEngine::SineOut(float start, float end, float value) {
    return start + (end - start) * std::sin(value * kHalfPi);
}

float TweenEngine::SineInOut(float start, float end, float value) {
    return start - (end - start) / 2.0f * (std::cos(kPi * value) - 1.0f);
}

float TweenEngine::ExpoIn(float start, float end, float value) {
    return start + (end - start) * Pow2(10.0f * (value - 1.0f));
}

float TweenEngine::ExpoOut(float start, float end, float value) {
    return start + (end - start) * (1.0f - Pow2(-10.0f * value));
}

float TweenEngine::ExpoInOut(float start, float end, float value) {
    const float half = (end - start) / 2.0f;
    float u = value * 2.0f;
    if (u < 1.0f) return start + half * Pow2(10.0f * (u - 1.0f));
    u -= 1.0f;
    return start + half * (2.0f - Pow2(-10.0f * u));
}

float TweenEngine::CircIn(float start, float end, float value) {
    // Follows a quarter circle: at value 0.6 the root is 0.8, so 0.2 of the change is done. Beyond
    // 1 the root's argument turns negative and the result is NaN.
    return start - (end - start) * (std::sqrt(1.0f - value * value) - 1.0f);
}

float TweenEngine::CircOut(float start, float end, float value) {
    const float x = value - 1.0f;
    return start + (end - start) * std::sqrt(1.0f - x * x);
}

float TweenEngine::CircInOut(float start, float end, float value) {
    const float half = (end - start) / 2.0f;
    float u = value * 2.0f;
    if (u < 1.0f) return start - half * (std::sqrt(1.0f - u * u) - 1.0f);
    u -= 2.0f;
    return start + half * (std::sqrt(1.0f - u * u) + 1.0f);
}

float TweenEngine::BounceOut(float start, float end, float value) {
    return start + (end - start) * BounceShape(value);
}

float TweenEngine::BounceIn(float start, float end, float value) {
    const float change = end - start;
    // BounceOut run backwards: what it still lacks at 1 - value is what has been covered here.
    return start + change - BounceOut(0.0f, change, 1.0f - value);
}

float TweenEngine::BounceInOut(float start, float end, float value) {
    const float change = end - start;
    if (value < 0.5f) return start + 0.5f * (change - BounceOut(0.0f, change, 1.0f - 2.0f * value));
    return start + 0.5f * BounceOut(0.0f, change, 2.0f * value - 1.0f) + 0.5f * change;
}

float TweenEngine::BackIn(float start, float end, float value) {
    // At value 0.5, 0.25 * (1.35079 - 1.70158) is about -0.088, so the curve first moves away from
    // end.
    return start + (end - start) * value * value * (kBackPlusOne * value - kBack);
}

float TweenEngine::BackOut(float start, float end, float value) {
    const float x = value - 1.0f;
    return start + (end - start) * (x * x * (kBackPlusOne * x + kBack) + 1.0f);
}

float TweenEngine::BackInOut(float start, float end, float value) {
    const float half = (end - start) / 2.0f;
    const float u = value * 2.0f;
    if (u < 1.0f) return start + half * (u * u * (kBackInOutPlusOne * u - kBackInOut));
    const float x = u - 2.0f;
    return start + half * (x * x * (kBackInOutPlusOne * x + kBackInOut) + 2.0f);
}

float TweenEngine::ElasticIn(float start, float end, float value) {
    const float change = end - start;
    // Start is returned outright because the sine term isn't zero at value 0 and would leave about
    // 0.0005 of the change.
    if (value == 0.0f) return start;
    if (value == 1.0f) return start + change;
    const float x = value - 1.0f;
    return start + change * Pow2(10.0f * x) * std::sin((x - kElasticPhase) * (-kTwoPi) / kElasticPeriod);
}

float TweenEngine::ElasticOut(float start, float end, float value) {
    const float change = end - start;
    if (value == 0.0f) return start;
    if (value == 1.0f) return start + change;
    return start + change +
           change * Pow2(-10.0f * value) * std::sin((value - kElasticPhase) * kTwoPi / kElasticPeriod);
}

float TweenEngine::ElasticInOut(float start, float end, float value) {
    const float change = end - start;
    if (value == 0.0f) return start;
    const float u = value * 2.0f;
    if (u == 2.0f) return start + change;
    // x is 0 at the midpoint, where both branches give half the change: the sine is 1 in the first
    // and -1 in the second.
    const float x = u - 1.0f;
    if (u < 1.0f)
        return start +
               0.5f * change * Pow2(10.0f * x) * std::sin((x - kElasticPhase) * (-kTwoPi) / kElasticPeriod);
    return start + change +
           0.5f * change * Pow2(-10.0f * x) * std::sin((x - kElasticPhase) * kTwoPi / kElasticPeriod);
}

// Takes the short way round when the two angles lie more than half a turn apart. From 350 to 10, d
// is -340, so 360 - 350 + 10 = 20 degrees are added over the run and it ends at 370, not wrapped
// back to 10.
float TweenEngine::AngleLerp(float start, float end, float value) {
    const float d = end - start;
    if (d < -180.0f) return start + (360.0f - start + end) * value;
    if (d > 180.0f) return start - (360.0f - end + start) * value;
    return start + d * value;
}

// A fading swing around 0. With amplitude 10 at value 0.075 the sine is 1 and 2^-0.75 is about
// 0.595, giving about 5.95. Value 1 needs its own return, as the sine there is still about 0.866.
float TweenEngine::PunchCurve(float amplitude, float value) {
    if (value == 0.0f || value == 1.0f) return 0.0f;
    return Pow2(-10.0f * value) * amplitude * std::sin(value * kTwoPi / kElasticPeriod);
}

// The kind's number is the index, so the order of the entries must follow the enum, and a new kind
// needs its entry at the same place. A number outside the 32 entries gives null, which callers
// have to check before calling.
TweenEaseFunction TweenEngine::CurveForKind(TweenEaseKind kind) {
    static constexpr std::array<TweenEaseFunction, 32> curves = {
        &QuadIn,    &QuadOut,    &QuadInOut,  &CubicIn,      &CubicOut,    &CubicInOut, &QuartIn,
        &QuartOut,  &QuartInOut, &QuintIn,    &QuintOut,     &QuintInOut,  &SineIn,     &SineOut,
        &SineInOut, &ExpoIn,     &ExpoOut,    &ExpoInOut,    &CircIn,      &CircOut,    &CircInOut,
        &Linear,    &Spring,     &BounceIn,   &BounceOut,    &BounceInOut, &BackIn,     &BackOut,
        &BackInOut, &ElasticIn,  &ElasticOut, &ElasticInOut,
    };
    const auto index = static_cast<std::size_t>(kind);
    return index < curves.size() ? curves[index] : nullptr;
}

}  // namespace fern::libs
