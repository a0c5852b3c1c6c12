/*
 * Checks the easing functions against numbers worked out apart from them: a table with three
 * samples for each numbered ease, closed formulas at twenty-one times, and single cases for shape
 * parameters, clamping and animation curves. Numbers, names and table rows must stay in step,
 * since one loop turns each number into a type and then checks its name and values. The
 * unknown-number case needs the engine fixture because it reads the log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/tween/animation_curve.h"
#include "platform/tween/ease.h"
#include "tests/support/engine_fixture.h"

namespace fern::platform {
namespace {

constexpr float kTolerance = 2e-5f;

// One ease and its expected samples. The times 0.2 and 0.7 fall in different halves of the InOut
// curves and 0.5 is where the halves meet, which is why each InOut row has 0.5 there.
struct EaseRow {
    int number;
    const char* name;
    float at02;
    float at05;
    float at07;
};

// Values of Penner's curves at t = 0.2, 0.5 and 0.7, worked out separately in double precision.
constexpr EaseRow kEaseTable[] = {
    {0, "Linear", 0.200000f, 0.500000f, 0.700000f},
    {1, "EaseInSine", 0.048943f, 0.292893f, 0.546010f},
    {2, "EaseOutSine", 0.309017f, 0.707107f, 0.891007f},
    {3, "EaseInOutSine", 0.095492f, 0.500000f, 0.793893f},
    {4, "EaseInQuad", 0.040000f, 0.250000f, 0.490000f},
    {5, "EaseOutQuad", 0.360000f, 0.750000f, 0.910000f},
    {6, "EaseInOutQuad", 0.080000f, 0.500000f, 0.820000f},
    {7, "EaseInCubic", 0.008000f, 0.125000f, 0.343000f},
    {8, "EaseOutCubic", 0.488000f, 0.875000f, 0.973000f},
    {9, "EaseInOutCubic", 0.032000f, 0.500000f, 0.892000f},
    {10, "EaseInQuart", 0.001600f, 0.062500f, 0.240100f},
    {11, "EaseOutQuart", 0.590400f, 0.937500f, 0.991900f},
    {12, "EaseInOutQuart", 0.012800f, 0.500000f, 0.935200f},
    {13, "EaseInQuint", 0.000320f, 0.031250f, 0.168070f},
    {14, "EaseOutQuint", 0.672320f, 0.968750f, 0.997570f},
    {15, "EaseInOutQuint", 0.005120f, 0.500000f, 0.961120f},
    {16, "EaseInExpo", 0.003906f, 0.031250f, 0.125000f},
    {17, "EaseOutExpo", 0.750000f, 0.968750f, 0.992188f},
    {18, "EaseInOutExpo", 0.007812f, 0.500000f, 0.968750f},
    {19, "EaseInCirc", 0.020204f, 0.133975f, 0.285857f},
    {20, "EaseOutCirc", 0.600000f, 0.866025f, 0.953939f},
    {21, "EaseInOutCirc", 0.041742f, 0.500000f, 0.900000f},
    {22, "EaseInElastic", -0.001953f, -0.015625f, 0.125000f},
    {23, "EaseOutElastic", 1.125000f, 1.015625f, 1.003906f},
    {24, "EaseInOutElastic", -0.003906f, 0.500000f, 0.976061f},
    {25, "EaseInBack", -0.046451f, -0.087698f, 0.092868f},
    {26, "EaseOutBack", 0.705802f, 1.087697f, 1.080200f},
    {27, "EaseInOutBack", -0.092556f, 0.500000f, 1.078833f},
    {28, "EaseInBounce", 0.060000f, 0.234375f, 0.319375f},
    {29, "EaseOutBounce", 0.302500f, 0.765625f, 0.930625f},
    {30, "EaseInOutBounce", 0.113750f, 0.500000f, 0.955000f},
    {31, "AnimationCurve", 0.200000f, 0.500000f, 0.700000f},
};

TEST(EaseTest, EveryNumberedEaseStartsAtZeroEndsAtOneAndFollowsItsCurve) {
    // A row count that differs from kEaseTypeCount stops the build, so a new ease can't be counted
    // without also being sampled.
    static_assert(std::size(kEaseTable) == kEaseTypeCount);
    for (const EaseRow& row : kEaseTable) {
        SCOPED_TRACE(row.name);
        const EaseType type = EaseFromNumber(row.number);
        EXPECT_EQ(static_cast<int>(type), row.number);
        EXPECT_EQ(EaseName(type), row.name);
        // The ends need care in the exponential curves: 2^(10(t - 1)) is about 0.00098 at t = 0,
        // far outside the tolerance, so the bare formula would fail here.
        EXPECT_NEAR(Ease(type, 0.0f), 0.0f, kTolerance);
        EXPECT_NEAR(Ease(type, 1.0f), 1.0f, kTolerance);
        EXPECT_NEAR(Ease(type, 0.2f), row.at02, kTolerance);
        EXPECT_NEAR(Ease(type, 0.5f), row.at05, kTolerance);
        EXPECT_NEAR(Ease(type, 0.7f), row.at07, kTolerance);
    }
}

TEST(EaseTest, ClosedFormsHoldAcrossTheRange) {
    constexpr float kPi = 3.14159265358979f;
    for (int i = 0; i <= 20; ++i) {
        const float t = static_cast<float>(i) / 20.0f;
        SCOPED_TRACE(t);
        EXPECT_NEAR(Ease(EaseType::EaseInQuad, t), t * t, kTolerance);
        EXPECT_NEAR(Ease(EaseType::EaseOutQuad, t), 1.0f - (1.0f - t) * (1.0f - t), kTolerance);
        EXPECT_NEAR(Ease(EaseType::EaseOutSine, t), std::sin(t * kPi / 2.0f), kTolerance);
        EXPECT_NEAR(Ease(EaseType::EaseInCubic, t), t * t * t, kTolerance);
        const float s = 1.70158f;
        EXPECT_NEAR(Ease(EaseType::EaseInBack, t), t * t * ((s + 1.0f) * t - s), kTolerance);
        // Each family's InOut is its In over the first half and its Out over the second.
        const EaseType in = EaseType::EaseInBounce;
        const EaseType out = EaseType::EaseOutBounce;
        // At t = 0.25 this is 0.5 * In(0.5) = 0.5 * 0.234375 = 0.1171875, and at t = 0.75 it is
        // 0.5 + 0.5 * Out(0.5) = 0.8828125.
        const float inOut = t < 0.5f ? 0.5f * Ease(in, 2.0f * t) : 0.5f + 0.5f * Ease(out, 2.0f * t - 1.0f);
        EXPECT_NEAR(Ease(EaseType::EaseInOutBounce, t), inOut, kTolerance);
    }
}

TEST(EaseTest, ShapeParametersChangeElasticAndBack) {
    // Amplitude 2 and period 0.5: a phase of asin(1/2) / 2pi * 0.5 makes the wave peak at t = 0.25.
    EXPECT_NEAR(Ease(EaseType::EaseOutElastic, 0.25f, {.amplitude = 2.0f, .period = 0.5f}), 1.176777f,
                kTolerance);
    // In is Out turned about the centre, In(t) = 1 - Out(1 - t), so this is 1 - 1.176777. In
    // Out(0.25) the sine is sin(150 degrees) = 0.5, which gives 1 + 2 * 2^-2.5 * 0.5 = 1.176777.
    EXPECT_NEAR(Ease(EaseType::EaseInElastic, 0.75f, {.amplitude = 2.0f, .period = 0.5f}), -0.176777f,
                kTolerance);
    // An amplitude at most the change leaves the default curve.
    EXPECT_FLOAT_EQ(Ease(EaseType::EaseOutElastic, 0.3f, {.amplitude = 0.5f}),
                    Ease(EaseType::EaseOutElastic, 0.3f));
    // For the Back family the amplitude is the overshoot s. With s = 3 and u = t - 1 = -0.5, u * u
    // * ((s + 1) * u + s) + 1 = 0.25 * 1 + 1 = 1.25.
    EXPECT_NEAR(Ease(EaseType::EaseOutBack, 0.5f, {.amplitude = 3.0f}), 1.25f, kTolerance);
}

TEST(EaseTest, TimesOutsideZeroToOneAreClamped) {
    EXPECT_FLOAT_EQ(Ease(EaseType::EaseOutBack, -0.5f), 0.0f);
    EXPECT_FLOAT_EQ(Ease(EaseType::EaseInQuad, 1.5f), 1.0f);
}

TEST(EaseTest, CurveEaseFollowsTheGivenCurveOrIsLinearWithout) {
    const AnimationCurve smooth = AnimationCurve::EaseInOut();
    for (float t : {0.0f, 0.25f, 0.5f, 0.8f, 1.0f}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(Ease(EaseType::AnimationCurve, t, {.curve = &smooth}), 3.0f * t * t - 2.0f * t * t * t,
                    kTolerance);
        EXPECT_FLOAT_EQ(Ease(EaseType::AnimationCurve, t), t);
        // A curve without keys counts as no curve, so the ease falls back to linear instead of
        // returning a constant.
        const AnimationCurve none;
        EXPECT_FLOAT_EQ(Ease(EaseType::AnimationCurve, t, {.curve = &none}), t);
    }
}

TEST(EaseTest, CurveHoldsItsEndValuesAndSteps) {
    const float inf = INFINITY;
    // The keys are listed out of time order, so the expected values hold only if the curve puts
    // them in order. The infinite last field of the key at 0.5 affects the span after it, not the
    // one before.
    const AnimationCurve curve({{0.5f, 2.0f, 0.0f, inf}, {0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 4.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 4.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 1.5f) << "flat tangents meet halfway between the keys";
    EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 2.0f) << "an infinite tangent holds the key's value";
}

class EaseNumberTest : public test::EngineTest {};

TEST_F(EaseNumberTest, UnknownNumberIsLoggedAndFallsBackToEaseOutQuad) {
    // -1 and 32 lie just outside the valid numbers 0 to 31, and 1000 lies far beyond them.
    for (int number : {-1, 32, 1000}) {
        SCOPED_TRACE(number);
        log().Clear();
        EXPECT_EQ(EaseFromNumber(number), EaseType::EaseOutQuad);
        EXPECT_TRUE(log().Contains("no ease type numbered " + std::to_string(number)));
    }
    EXPECT_EQ(kDefaultEase, EaseType::EaseOutQuad);
}

}  // namespace
}  // namespace fern::platform
