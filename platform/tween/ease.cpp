/*
 * Turns a point in normalised time into an eased fraction. Ease clamps the time, Entry finds the
 * row of kEases that the type's number selects, and that row's function computes the result;
 * EaseName reads the name from the same row. The functions share one signature so that they fit
 * one table, and those without a shape leave the parameter unnamed. They rely on the clamp,
 * because Expo and Elastic test for exactly 0 and 1 and Circ takes a root. Nothing is kept between
 * calls.
 */
#include "platform/tween/ease.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/base/log.h"

namespace fern::platform {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2.0f;
constexpr float kTwoPi = kPi * 2.0f;

float Pow2(float exponent) {
    return std::pow(2.0f, exponent);
}

float Linear(float t, const EaseShape&) {
    return t;
}

float InSine(float t, const EaseShape&) {
    return 1.0f - std::cos(t * kHalfPi);
}
float OutSine(float t, const EaseShape&) {
    return std::sin(t * kHalfPi);
}
float InOutSine(float t, const EaseShape&) {
    return -0.5f * (std::cos(kPi * t) - 1.0f);
}

float InQuad(float t, const EaseShape&) {
    return t * t;
}
float OutQuad(float t, const EaseShape&) {
    return -t * (t - 2.0f);
}
float InOutQuad(float t, const EaseShape&) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * t * t;
    // The second half is the first one turned upside down. For t = 0.75 the doubled time is 1.5,
    // this leaves 0.5, and the result is 0.875.
    t -= 1.0f;
    return -0.5f * (t * (t - 2.0f) - 1.0f);
}

float InCubic(float t, const EaseShape&) {
    return t * t * t;
}
float OutCubic(float t, const EaseShape&) {
    t -= 1.0f;
    return t * t * t + 1.0f;
}
float InOutCubic(float t, const EaseShape&) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * t * t * t;
    // Shifts the second half to -1..0, so the power reaches zero at the end. For t = 0.75 it is
    // -0.5, its cube -0.125, and the result 0.9375.
    t -= 2.0f;
    return 0.5f * (t * t * t + 2.0f);
}

float InQuart(float t, const EaseShape&) {
    return t * t * t * t;
}
float OutQuart(float t, const EaseShape&) {
    t -= 1.0f;
    // An even power loses the sign of t, so the curve is negated here where OutCubic and OutQuint
    // simply add 1.
    return -(t * t * t * t - 1.0f);
}
float InOutQuart(float t, const EaseShape&) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * t * t * t * t;
    t -= 2.0f;
    return -0.5f * (t * t * t * t - 2.0f);
}

float InQuint(float t, const EaseShape&) {
    return t * t * t * t * t;
}
float OutQuint(float t, const EaseShape&) {
    t -= 1.0f;
    return t * t * t * t * t + 1.0f;
}
float InOutQuint(float t, const EaseShape&) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * t * t * t * t * t;
    t -= 2.0f;
    return 0.5f * (t * t * t * t * t + 2.0f);
}

float InExpo(float t, const EaseShape&) {
    // The power alone would give 2^-10, about 0.001, at t = 0, so the start is returned exactly.
    return t == 0.0f ? 0.0f : Pow2(10.0f * (t - 1.0f));
}
float OutExpo(float t, const EaseShape&) {
    return t == 1.0f ? 1.0f : 1.0f - Pow2(-10.0f * t);
}
float InOutExpo(float t, const EaseShape&) {
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * Pow2(10.0f * (t - 1.0f));
    return 0.5f * (2.0f - Pow2(-10.0f * (t - 1.0f)));
}

float InCirc(float t, const EaseShape&) {
    // Needs t within -1..1; beyond that the root of a negative number would be NaN.
    return -(std::sqrt(1.0f - t * t) - 1.0f);
}
float OutCirc(float t, const EaseShape&) {
    t -= 1.0f;
    return std::sqrt(1.0f - t * t);
}
float InOutCirc(float t, const EaseShape&) {
    t *= 2.0f;
    if (t < 1.0f) return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
    t -= 2.0f;
    return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
}

// Penner's elastic: an amplitude no larger than the change swings by the change itself, a quarter period
// ahead; a larger one shifts the phase so the curve still starts and ends on its ends.
struct ElasticShape {
    float amplitude;
    float period;
    float phase;
};

ElasticShape Elastic(const EaseShape& shape, float defaultPeriod) {
    const float period = shape.period > 0.0f ? shape.period : defaultPeriod;
    // Takes in the default of zero as well as negative values. A quarter period is what the
    // general formula below gives for an amplitude of 1.
    if (shape.amplitude <= 1.0f) return {1.0f, period, period / 4.0f};
    // An amplitude above 1 keeps the argument of asin below 1. With amplitude 2 and period 0.3 the
    // phase is 0.3 / 2pi * pi/6 = 0.025.
    return {shape.amplitude, period, period / kTwoPi * std::asin(1.0f / shape.amplitude)};
}

float InElastic(float t, const EaseShape& shape) {
    // The decaying wave does not reach its resting value exactly at the far end, so both ends are
    // returned as they are.
    if (t == 0.0f || t == 1.0f) return t;
    const ElasticShape e = Elastic(shape, 0.3f);
    t -= 1.0f;
    return -(e.amplitude * Pow2(10.0f * t) * std::sin((t - e.phase) * kTwoPi / e.period));
}
float OutElastic(float t, const EaseShape& shape) {
    if (t == 0.0f || t == 1.0f) return t;
    const ElasticShape e = Elastic(shape, 0.3f);
    return e.amplitude * Pow2(-10.0f * t) * std::sin((t - e.phase) * kTwoPi / e.period) + 1.0f;
}
float InOutElastic(float t, const EaseShape& shape) {
    if (t == 0.0f || t == 1.0f) return t;
    const ElasticShape e = Elastic(shape, 0.3f * 1.5f);
    // Time now runs from -1 to 1, growing before zero and decaying after it. At zero the wave is
    // -1, so both branches give 0.5 and the halves meet.
    t = t * 2.0f - 1.0f;
    const float wave = e.amplitude * std::sin((t - e.phase) * kTwoPi / e.period);
    if (t < 0.0f) return -0.5f * Pow2(10.0f * t) * wave;
    return 0.5f * Pow2(-10.0f * t) * wave + 1.0f;
}

float Overshoot(const EaseShape& shape) {
    // Only an exact zero selects the default; a negative overshoot is used as given.
    return shape.amplitude != 0.0f ? shape.amplitude : kBackOvershoot;
}

float InBack(float t, const EaseShape& shape) {
    const float s = Overshoot(shape);
    // Negative while t is below s / (s + 1), about 0.63 for the default overshoot, which is the
    // pull back before the move.
    return t * t * ((s + 1.0f) * t - s);
}
float OutBack(float t, const EaseShape& shape) {
    const float s = Overshoot(shape);
    t -= 1.0f;
    return t * t * ((s + 1.0f) * t + s) + 1.0f;
}
float InOutBack(float t, const EaseShape& shape) {
    // Each half is drawn at half height, so the overshoot is raised to keep the dip at about a
    // tenth of the change, as in InBack.
    const float s = Overshoot(shape) * 1.525f;
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
    t -= 2.0f;
    return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
}

float OutBounce(float t, const EaseShape&) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
float InBounce(float t, const EaseShape& shape) {
    // OutBounce mirrored in both time and value.
    return 1.0f - OutBounce(1.0f - t, shape);
}
float InOutBounce(float t, const EaseShape& shape) {
    if (t < 0.5f) return InBounce(t * 2.0f, shape) * 0.5f;
    return OutBounce(t * 2.0f - 1.0f, shape) * 0.5f + 0.5f;
}

float Curve(float t, const EaseShape& shape) {
    // The curve's own values are returned unclamped, so its keys decide whether it really runs
    // from 0 to 1.
    if (!shape.curve || shape.curve->empty()) return t;
    return shape.curve->Evaluate(t);
}

// One row of kEases. The array's size is fixed by kEaseTypeCount, so a forgotten row would still
// compile and leave a null function at the end.
struct EaseEntry {
    std::string_view name;
    float (*function)(float, const EaseShape&);
};

// Indexed by the ease number.
constexpr std::array<EaseEntry, kEaseTypeCount> kEases{{
    {"Linear", Linear},
    {"EaseInSine", InSine},
    {"EaseOutSine", OutSine},
    {"EaseInOutSine", InOutSine},
    {"EaseInQuad", InQuad},
    {"EaseOutQuad", OutQuad},
    {"EaseInOutQuad", InOutQuad},
    {"EaseInCubic", InCubic},
    {"EaseOutCubic", OutCubic},
    {"EaseInOutCubic", InOutCubic},
    {"EaseInQuart", InQuart},
    {"EaseOutQuart", OutQuart},
    {"EaseInOutQuart", InOutQuart},
    {"EaseInQuint", InQuint},
    {"EaseOutQuint", OutQuint},
    {"EaseInOutQuint", InOutQuint},
    {"EaseInExpo", InExpo},
    {"EaseOutExpo", OutExpo},
    {"EaseInOutExpo", InOutExpo},
    {"EaseInCirc", InCirc},
    {"EaseOutCirc", OutCirc},
    {"EaseInOutCirc", InOutCirc},
    {"EaseInElastic", InElastic},
    {"EaseOutElastic", OutElastic},
    {"EaseInOutElastic", InOutElastic},
    {"EaseInBack", InBack},
    {"EaseOutBack", OutBack},
    {"EaseInOutBack", InOutBack},
    {"EaseInBounce", InBounce},
    {"EaseOutBounce", OutBounce},
    {"EaseInOutBounce", InOutBounce},
    {"AnimationCurve", Curve},
}};

// Keeps the index within the table even for an enum value cast from a bad number, which silently
// gets the default ease.
const EaseEntry& Entry(EaseType type) {
    const int number = static_cast<int>(type);
    return kEases[static_cast<std::size_t>(
        number >= 0 && number < kEaseTypeCount ? number : static_cast<int>(kDefaultEase))];
}

}  // namespace

float Ease(EaseType type, float t, const EaseShape& shape) {
    const float clamped = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return Entry(type).function(clamped, shape);
}

EaseType EaseFromNumber(int number) {
    // Checked before the cast so that a bad number is reported; Entry would fall back without a
    // word.
    if (number >= 0 && number < kEaseTypeCount) return static_cast<EaseType>(number);
    Log::Warning("Ease: no ease type numbered " + std::to_string(number) + "; using EaseOutQuad");
    return kDefaultEase;
}

std::string_view EaseName(EaseType type) {
    return Entry(type).name;
}

}  // namespace fern::platform
