/*
 * Holds the easing curves to a table of expected values and checks how a curve is chosen by kind.
 * Every curve is a plain function of start, end and a fraction of the way, so no object, frame or
 * clock is needed. One table serves two tests: the first calls each row's function and compares
 * the result, the second parses the row's name and expects the same function back. A few results
 * that must be exact, the punch curve and the angle interpolation are checked apart from the
 * table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "libs/tween_engine.h"

namespace fern::libs {
namespace {

// One row: a curve, its arguments and the result it must give. Each curve in the table has rows
// from 2 to 5 at the fractions 0, 0.3, 0.5, 0.8 and 1. Starting at 2 rather than 0 shows up a
// curve that forgets to add its start or that scales by the end instead of the distance. The
// closing rows use other ranges and fractions for single points of interest.
struct CurveCase {
    // Used for the failure trace and also parsed by ParseEase, so it has to be spelled as the
    // enumeration's member is.
    const char* name;
    // A plain function pointer, which is why it can be compared with what CurveForKind returns.
    TweenEaseFunction curve;
    float start;
    float end;
    // The fraction of the way, not limited to 0..1: some rows pass 1.5 or 2 to pin down what
    // happens past the end.
    float value;
    // Start plus distance times the curve's shape. QuadIn from 2 to 5 at 0.3 is 2 + 3 * 0.09 =
    // 2.27, and CircIn at 0.8 is 2 + 3 * (1 - sqrt(1 - 0.64)) = 3.2. Kept as a double so that the
    // reference is not itself rounded to float.
    double expected;
};

// Expected values from the closed forms, worked in double precision.
const CurveCase kCurveCases[] = {
    {"Linear", &TweenEngine::Linear, 2.0f, 5.0f, 0.0f, 2},
    {"Linear", &TweenEngine::Linear, 2.0f, 5.0f, 0.3f, 2.9},
    {"Linear", &TweenEngine::Linear, 2.0f, 5.0f, 0.5f, 3.5},
    {"Linear", &TweenEngine::Linear, 2.0f, 5.0f, 0.8f, 4.4},
    {"Linear", &TweenEngine::Linear, 2.0f, 5.0f, 1.0f, 5},
    {"Spring", &TweenEngine::Spring, 2.0f, 5.0f, 0.0f, 2},
    {"Spring", &TweenEngine::Spring, 2.0f, 5.0f, 0.3f, 4.2842597},
    {"Spring", &TweenEngine::Spring, 2.0f, 5.0f, 0.5f, 5.15304741},
    {"Spring", &TweenEngine::Spring, 2.0f, 5.0f, 0.8f, 4.91707289},
    {"Spring", &TweenEngine::Spring, 2.0f, 5.0f, 1.0f, 5},
    {"QuadIn", &TweenEngine::QuadIn, 2.0f, 5.0f, 0.0f, 2},
    {"QuadIn", &TweenEngine::QuadIn, 2.0f, 5.0f, 0.3f, 2.27},
    {"QuadIn", &TweenEngine::QuadIn, 2.0f, 5.0f, 0.5f, 2.75},
    {"QuadIn", &TweenEngine::QuadIn, 2.0f, 5.0f, 0.8f, 3.92},
    {"QuadIn", &TweenEngine::QuadIn, 2.0f, 5.0f, 1.0f, 5},
    {"QuadOut", &TweenEngine::QuadOut, 2.0f, 5.0f, 0.0f, 2},
    {"QuadOut", &TweenEngine::QuadOut, 2.0f, 5.0f, 0.3f, 3.53},
    {"QuadOut", &TweenEngine::QuadOut, 2.0f, 5.0f, 0.5f, 4.25},
    {"QuadOut", &TweenEngine::QuadOut, 2.0f, 5.0f, 0.8f, 4.88},
    {"QuadOut", &TweenEngine::QuadOut, 2.0f, 5.0f, 1.0f, 5},
    {"QuadInOut", &TweenEngine::QuadInOut, 2.0f, 5.0f, 0.0f, 2},
    {"QuadInOut", &TweenEngine::QuadInOut, 2.0f, 5.0f, 0.3f, 2.54},
    {"QuadInOut", &TweenEngine::QuadInOut, 2.0f, 5.0f, 0.5f, 3.5},
    {"QuadInOut", &TweenEngine::QuadInOut, 2.0f, 5.0f, 0.8f, 4.76},
    {"QuadInOut", &TweenEngine::QuadInOut, 2.0f, 5.0f, 1.0f, 5},
    {"CubicIn", &TweenEngine::CubicIn, 2.0f, 5.0f, 0.0f, 2},
    {"CubicIn", &TweenEngine::CubicIn, 2.0f, 5.0f, 0.3f, 2.081},
    {"CubicIn", &TweenEngine::CubicIn, 2.0f, 5.0f, 0.5f, 2.375},
    {"CubicIn", &TweenEngine::CubicIn, 2.0f, 5.0f, 0.8f, 3.536},
    {"CubicIn", &TweenEngine::CubicIn, 2.0f, 5.0f, 1.0f, 5},
    {"CubicOut", &TweenEngine::CubicOut, 2.0f, 5.0f, 0.0f, 2},
    {"CubicOut", &TweenEngine::CubicOut, 2.0f, 5.0f, 0.3f, 3.971},
    {"CubicOut", &TweenEngine::CubicOut, 2.0f, 5.0f, 0.5f, 4.625},
    {"CubicOut", &TweenEngine::CubicOut, 2.0f, 5.0f, 0.8f, 4.976},
    {"CubicOut", &TweenEngine::CubicOut, 2.0f, 5.0f, 1.0f, 5},
    {"CubicInOut", &TweenEngine::CubicInOut, 2.0f, 5.0f, 0.0f, 2},
    {"CubicInOut", &TweenEngine::CubicInOut, 2.0f, 5.0f, 0.3f, 2.324},
    {"CubicInOut", &TweenEngine::CubicInOut, 2.0f, 5.0f, 0.5f, 3.5},
    {"CubicInOut", &TweenEngine::CubicInOut, 2.0f, 5.0f, 0.8f, 4.904},
    {"CubicInOut", &TweenEngine::CubicInOut, 2.0f, 5.0f, 1.0f, 5},
    {"QuartIn", &TweenEngine::QuartIn, 2.0f, 5.0f, 0.0f, 2},
    {"QuartIn", &TweenEngine::QuartIn, 2.0f, 5.0f, 0.3f, 2.0243},
    {"QuartIn", &TweenEngine::QuartIn, 2.0f, 5.0f, 0.5f, 2.1875},
    {"QuartIn", &TweenEngine::QuartIn, 2.0f, 5.0f, 0.8f, 3.2288},
    {"QuartIn", &TweenEngine::QuartIn, 2.0f, 5.0f, 1.0f, 5},
    {"QuartOut", &TweenEngine::QuartOut, 2.0f, 5.0f, 0.0f, 2},
    {"QuartOut", &TweenEngine::QuartOut, 2.0f, 5.0f, 0.3f, 4.2797},
    {"QuartOut", &TweenEngine::QuartOut, 2.0f, 5.0f, 0.5f, 4.8125},
    {"QuartOut", &TweenEngine::QuartOut, 2.0f, 5.0f, 0.8f, 4.9952},
    {"QuartOut", &TweenEngine::QuartOut, 2.0f, 5.0f, 1.0f, 5},
    {"QuartInOut", &TweenEngine::QuartInOut, 2.0f, 5.0f, 0.0f, 2},
    {"QuartInOut", &TweenEngine::QuartInOut, 2.0f, 5.0f, 0.3f, 2.1944},
    {"QuartInOut", &TweenEngine::QuartInOut, 2.0f, 5.0f, 0.5f, 3.5},
    {"QuartInOut", &TweenEngine::QuartInOut, 2.0f, 5.0f, 0.8f, 4.9616},
    {"QuartInOut", &TweenEngine::QuartInOut, 2.0f, 5.0f, 1.0f, 5},
    {"QuintIn", &TweenEngine::QuintIn, 2.0f, 5.0f, 0.0f, 2},
    {"QuintIn", &TweenEngine::QuintIn, 2.0f, 5.0f, 0.3f, 2.00729},
    {"QuintIn", &TweenEngine::QuintIn, 2.0f, 5.0f, 0.5f, 2.09375},
    {"QuintIn", &TweenEngine::QuintIn, 2.0f, 5.0f, 0.8f, 2.98304},
    {"QuintIn", &TweenEngine::QuintIn, 2.0f, 5.0f, 1.0f, 5},
    {"QuintOut", &TweenEngine::QuintOut, 2.0f, 5.0f, 0.0f, 2},
    {"QuintOut", &TweenEngine::QuintOut, 2.0f, 5.0f, 0.3f, 4.49579},
    {"QuintOut", &TweenEngine::QuintOut, 2.0f, 5.0f, 0.5f, 4.90625},
    {"QuintOut", &TweenEngine::QuintOut, 2.0f, 5.0f, 0.8f, 4.99904},
    {"QuintOut", &TweenEngine::QuintOut, 2.0f, 5.0f, 1.0f, 5},
    {"QuintInOut", &TweenEngine::QuintInOut, 2.0f, 5.0f, 0.0f, 2},
    {"QuintInOut", &TweenEngine::QuintInOut, 2.0f, 5.0f, 0.3f, 2.11664},
    {"QuintInOut", &TweenEngine::QuintInOut, 2.0f, 5.0f, 0.5f, 3.5},
    {"QuintInOut", &TweenEngine::QuintInOut, 2.0f, 5.0f, 0.8f, 4.98464},
    {"QuintInOut", &TweenEngine::QuintInOut, 2.0f, 5.0f, 1.0f, 5},
    {"SineIn", &TweenEngine::SineIn, 2.0f, 5.0f, 0.0f, 2},
    {"SineIn", &TweenEngine::SineIn, 2.0f, 5.0f, 0.3f, 2.32698043},
    {"SineIn", &TweenEngine::SineIn, 2.0f, 5.0f, 0.5f, 2.87867966},
    {"SineIn", &TweenEngine::SineIn, 2.0f, 5.0f, 0.8f, 4.07294902},
    {"SineIn", &TweenEngine::SineIn, 2.0f, 5.0f, 1.0f, 5},
    {"SineOut", &TweenEngine::SineOut, 2.0f, 5.0f, 0.0f, 2},
    {"SineOut", &TweenEngine::SineOut, 2.0f, 5.0f, 0.3f, 3.3619715},
    {"SineOut", &TweenEngine::SineOut, 2.0f, 5.0f, 0.5f, 4.12132034},
    {"SineOut", &TweenEngine::SineOut, 2.0f, 5.0f, 0.8f, 4.85316955},
    {"SineOut", &TweenEngine::SineOut, 2.0f, 5.0f, 1.0f, 5},
    {"SineInOut", &TweenEngine::SineInOut, 2.0f, 5.0f, 0.0f, 2},
    {"SineInOut", &TweenEngine::SineInOut, 2.0f, 5.0f, 0.3f, 2.61832212},
    {"SineInOut", &TweenEngine::SineInOut, 2.0f, 5.0f, 0.5f, 3.5},
    {"SineInOut", &TweenEngine::SineInOut, 2.0f, 5.0f, 0.8f, 4.71352549},
    {"SineInOut", &TweenEngine::SineInOut, 2.0f, 5.0f, 1.0f, 5},
    {"ExpoIn", &TweenEngine::ExpoIn, 2.0f, 5.0f, 0.0f, 2.00292969},
    {"ExpoIn", &TweenEngine::ExpoIn, 2.0f, 5.0f, 0.3f, 2.0234375},
    {"ExpoIn", &TweenEngine::ExpoIn, 2.0f, 5.0f, 0.5f, 2.09375},
    {"ExpoIn", &TweenEngine::ExpoIn, 2.0f, 5.0f, 0.8f, 2.75},
    {"ExpoIn", &TweenEngine::ExpoIn, 2.0f, 5.0f, 1.0f, 5},
    {"ExpoOut", &TweenEngine::ExpoOut, 2.0f, 5.0f, 0.0f, 2},
    {"ExpoOut", &TweenEngine::ExpoOut, 2.0f, 5.0f, 0.3f, 4.625},
    {"ExpoOut", &TweenEngine::ExpoOut, 2.0f, 5.0f, 0.5f, 4.90625},
    {"ExpoOut", &TweenEngine::ExpoOut, 2.0f, 5.0f, 0.8f, 4.98828125},
    {"ExpoOut", &TweenEngine::ExpoOut, 2.0f, 5.0f, 1.0f, 4.99707031},
    {"ExpoInOut", &TweenEngine::ExpoInOut, 2.0f, 5.0f, 0.0f, 2.00146484},
    {"ExpoInOut", &TweenEngine::ExpoInOut, 2.0f, 5.0f, 0.3f, 2.09375},
    {"ExpoInOut", &TweenEngine::ExpoInOut, 2.0f, 5.0f, 0.5f, 3.5},
    {"ExpoInOut", &TweenEngine::ExpoInOut, 2.0f, 5.0f, 0.8f, 4.9765625},
    {"ExpoInOut", &TweenEngine::ExpoInOut, 2.0f, 5.0f, 1.0f, 4.99853516},
    {"CircIn", &TweenEngine::CircIn, 2.0f, 5.0f, 0.0f, 2},
    {"CircIn", &TweenEngine::CircIn, 2.0f, 5.0f, 0.3f, 2.1381824},
    {"CircIn", &TweenEngine::CircIn, 2.0f, 5.0f, 0.5f, 2.40192379},
    {"CircIn", &TweenEngine::CircIn, 2.0f, 5.0f, 0.8f, 3.2},
    {"CircIn", &TweenEngine::CircIn, 2.0f, 5.0f, 1.0f, 5},
    {"CircOut", &TweenEngine::CircOut, 2.0f, 5.0f, 0.0f, 2},
    {"CircOut", &TweenEngine::CircOut, 2.0f, 5.0f, 0.3f, 4.14242853},
    {"CircOut", &TweenEngine::CircOut, 2.0f, 5.0f, 0.5f, 4.59807621},
    {"CircOut", &TweenEngine::CircOut, 2.0f, 5.0f, 0.8f, 4.93938769},
    {"CircOut", &TweenEngine::CircOut, 2.0f, 5.0f, 1.0f, 5},
    {"CircInOut", &TweenEngine::CircInOut, 2.0f, 5.0f, 0.0f, 2},
    {"CircInOut", &TweenEngine::CircInOut, 2.0f, 5.0f, 0.3f, 2.3},
    {"CircInOut", &TweenEngine::CircInOut, 2.0f, 5.0f, 0.5f, 3.5},
    {"CircInOut", &TweenEngine::CircInOut, 2.0f, 5.0f, 0.8f, 4.87477271},
    {"CircInOut", &TweenEngine::CircInOut, 2.0f, 5.0f, 1.0f, 5},
    {"BounceOut", &TweenEngine::BounceOut, 2.0f, 5.0f, 0.0f, 2},
    {"BounceOut", &TweenEngine::BounceOut, 2.0f, 5.0f, 0.3f, 4.041875},
    {"BounceOut", &TweenEngine::BounceOut, 2.0f, 5.0f, 0.5f, 4.296875},
    {"BounceOut", &TweenEngine::BounceOut, 2.0f, 5.0f, 0.8f, 4.82},
    {"BounceOut", &TweenEngine::BounceOut, 2.0f, 5.0f, 1.0f, 5},
    {"BounceIn", &TweenEngine::BounceIn, 2.0f, 5.0f, 0.0f, 2},
    {"BounceIn", &TweenEngine::BounceIn, 2.0f, 5.0f, 0.3f, 2.208125},
    {"BounceIn", &TweenEngine::BounceIn, 2.0f, 5.0f, 0.5f, 2.703125},
    {"BounceIn", &TweenEngine::BounceIn, 2.0f, 5.0f, 0.8f, 4.0925},
    {"BounceIn", &TweenEngine::BounceIn, 2.0f, 5.0f, 1.0f, 5},
    {"BounceInOut", &TweenEngine::BounceInOut, 2.0f, 5.0f, 0.0f, 2},
    {"BounceInOut", &TweenEngine::BounceInOut, 2.0f, 5.0f, 0.3f, 2.135},
    {"BounceInOut", &TweenEngine::BounceInOut, 2.0f, 5.0f, 0.5f, 3.5},
    {"BounceInOut", &TweenEngine::BounceInOut, 2.0f, 5.0f, 0.8f, 4.65875},
    {"BounceInOut", &TweenEngine::BounceInOut, 2.0f, 5.0f, 1.0f, 5},
    {"BackIn", &TweenEngine::BackIn, 2.0f, 5.0f, 0.0f, 2},
    {"BackIn", &TweenEngine::BackIn, 2.0f, 5.0f, 0.3f, 1.75940138},
    {"BackIn", &TweenEngine::BackIn, 2.0f, 5.0f, 0.5f, 1.7369075},
    {"BackIn", &TweenEngine::BackIn, 2.0f, 5.0f, 0.8f, 2.88259328},
    {"BackIn", &TweenEngine::BackIn, 2.0f, 5.0f, 1.0f, 5},
    {"BackOut", &TweenEngine::BackOut, 2.0f, 5.0f, 0.0f, 2},
    {"BackOut", &TweenEngine::BackOut, 2.0f, 5.0f, 0.3f, 4.72139678},
    {"BackOut", &TweenEngine::BackOut, 2.0f, 5.0f, 0.5f, 5.2630925},
    {"BackOut", &TweenEngine::BackOut, 2.0f, 5.0f, 0.8f, 5.13935168},
    {"BackOut", &TweenEngine::BackOut, 2.0f, 5.0f, 1.0f, 5},
    {"BackInOut", &TweenEngine::BackInOut, 2.0f, 5.0f, 0.0f, 2},
    {"BackInOut", &TweenEngine::BackInOut, 2.0f, 5.0f, 0.3f, 1.76349955},
    {"BackInOut", &TweenEngine::BackInOut, 2.0f, 5.0f, 0.5f, 3.5},
    {"BackInOut", &TweenEngine::BackInOut, 2.0f, 5.0f, 0.8f, 5.27766697},
    {"BackInOut", &TweenEngine::BackInOut, 2.0f, 5.0f, 1.0f, 5},
    {"ElasticIn", &TweenEngine::ElasticIn, 2.0f, 5.0f, 0.0f, 2},
    {"ElasticIn", &TweenEngine::ElasticIn, 2.0f, 5.0f, 0.3f, 1.98828125},
    {"ElasticIn", &TweenEngine::ElasticIn, 2.0f, 5.0f, 0.5f, 1.953125},
    {"ElasticIn", &TweenEngine::ElasticIn, 2.0f, 5.0f, 0.8f, 1.625},
    {"ElasticIn", &TweenEngine::ElasticIn, 2.0f, 5.0f, 1.0f, 5},
    {"ElasticOut", &TweenEngine::ElasticOut, 2.0f, 5.0f, 0.0f, 2},
    {"ElasticOut", &TweenEngine::ElasticOut, 2.0f, 5.0f, 0.3f, 4.625},
    {"ElasticOut", &TweenEngine::ElasticOut, 2.0f, 5.0f, 0.5f, 5.046875},
    {"ElasticOut", &TweenEngine::ElasticOut, 2.0f, 5.0f, 0.8f, 5.00585938},
    {"ElasticOut", &TweenEngine::ElasticOut, 2.0f, 5.0f, 1.0f, 5},
    {"ElasticInOut", &TweenEngine::ElasticInOut, 2.0f, 5.0f, 0.0f, 2},
    {"ElasticInOut", &TweenEngine::ElasticInOut, 2.0f, 5.0f, 0.3f, 1.953125},
    {"ElasticInOut", &TweenEngine::ElasticInOut, 2.0f, 5.0f, 0.5f, 3.5},
    {"ElasticInOut", &TweenEngine::ElasticInOut, 2.0f, 5.0f, 0.8f, 4.9765625},
    {"ElasticInOut", &TweenEngine::ElasticInOut, 2.0f, 5.0f, 1.0f, 5},
    {"QuadInOut", &TweenEngine::QuadInOut, 0.0f, 10.0f, 0.25f, 1.25},
    {"QuadInOut", &TweenEngine::QuadInOut, 0.0f, 10.0f, 0.75f, 8.75},
    {"BounceOut", &TweenEngine::BounceOut, 0.0f, 1.0f, 0.5f, 0.765625},
    {"BackIn", &TweenEngine::BackIn, 0.0f, 1.0f, 0.5f, -0.0876975},
    {"ExpoIn", &TweenEngine::ExpoIn, 0.0f, 1024.0f, 0.0f, 1},
    {"ExpoOut", &TweenEngine::ExpoOut, 0.0f, 1024.0f, 1.0f, 1023},
    {"ElasticOut", &TweenEngine::ElasticOut, 2.0f, 5.0f, 1.0f, 5},
    {"ElasticOut", &TweenEngine::ElasticOut, 2.0f, 5.0f, 0.0f, 2},
    {"Linear", &TweenEngine::Linear, 0.0f, 10.0f, 1.5f, 10},
    {"QuadIn", &TweenEngine::QuadIn, 0.0f, 10.0f, 1.5f, 22.5},
    {"Spring", &TweenEngine::Spring, 0.0f, 1.0f, 1.0f, 1},
    {"Spring", &TweenEngine::Spring, 0.0f, 1.0f, 2.0f, 1},
    {"BackOut", &TweenEngine::BackOut, 0.0f, 1.0f, 0.5f, 1.0876975},
};

// Rows need not stay between start and end. BackIn from 0 to 1 at 0.5 is 0.25 * (2.70158 * 0.5 -
// 1.70158) = -0.0876975, below its start, and BackOut mirrors it to 1.0876975, beyond its end. The
// InOut curves all pass the middle of the range at 0.5, which is 3.5 for 2 to 5. A change to a
// curve's formula therefore has to come with new values in its rows.
TEST(TweenCurvesTest, EveryCurveFollowsItsClosedForm) {
    for (const CurveCase& c : kCurveCases) {
        // A curve has several rows, so the fraction is needed to tell which one failed, as in
        // "QuadIn at 0.300000".
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.value));
        const float got = c.curve(c.start, c.end, c.value);
        // The tolerance is relative for large results and absolute for those below 1, where a
        // purely relative one would shrink to nothing at an expected 0. An expected 5 allows 1e-4,
        // 1023 allows about 0.02, and -0.0876975 allows 2e-5.
        EXPECT_NEAR(got, c.expected, 2e-5 * std::fmax(1.0, std::fabs(c.expected)));
    }
}

// The table's tolerance would let an end that is slightly off pass, such as 4.99995 for 5. These
// comparisons are exact, so a rewrite that is only mathematically equal can fail here through
// rounding.
TEST(TweenCurvesTest, ExactEndsWhereTheCurvesPromiseThem) {
    // The elastic curve has to land on its end and leave from its start without any remainder of
    // its swing.
    EXPECT_EQ(TweenEngine::ElasticOut(2.0f, 5.0f, 1.0f), 5.0f);
    EXPECT_EQ(TweenEngine::ElasticOut(2.0f, 5.0f, 0.0f), 2.0f);
    // The exponential curves do not reach their ends. ExpoIn at 0 is 1024 * 2^-10 = 1, not 0, and
    // ExpoOut at 1 is 1024 * (1 - 2^-10) = 1023, not 1024. Clamping them to the range would change
    // these results.
    EXPECT_EQ(TweenEngine::ExpoIn(0.0f, 1024.0f, 0.0f), 1.0f);
    EXPECT_EQ(TweenEngine::ExpoOut(0.0f, 1024.0f, 1.0f), 1023.0f);
    // Linear stops at its end for a fraction above 1. That is not a rule for every curve: the
    // table has QuadIn carry on to 10 * 1.5 * 1.5 = 22.5 for the same input.
    EXPECT_EQ(TweenEngine::Linear(0.0f, 10.0f, 1.5f), 10.0f);
    // Only the sign matters here; the table holds the amount of the dip.
    EXPECT_LT(TweenEngine::BackIn(0.0f, 1.0f, 0.5f), 0.0f);
    // PunchCurve takes an amplitude and a fraction instead of a start and an end. It is exactly 0
    // at both ends, so a punch adds nothing to the position when it begins or when it is over.
    EXPECT_EQ(TweenEngine::PunchCurve(1.0f, 0.0f), 0.0f);
    EXPECT_EQ(TweenEngine::PunchCurve(1.0f, 1.0f), 0.0f);
    // The expected value is given to four digits only, hence the wider tolerance.
    EXPECT_NEAR(TweenEngine::PunchCurve(1.0f, 0.05f), 0.6124, 1e-3);
}

// Ties three things together: the name as text, the member it parses to and the function that
// member selects. Two entries swapped in the selection would fail here even though each curve is
// right on its own. The loop goes over the table's rows, so a new kind is covered only once it has
// a row there.
TEST(TweenCurvesTest, EveryKindSelectsTheCurveOfItsName) {
    for (const CurveCase& c : kCurveCases) {
        SCOPED_TRACE(c.name);
        const std::optional<TweenEaseKind> kind = TweenKindNames::ParseEase(c.name);
        // Has to stop the test, because the next line dereferences the optional.
        ASSERT_TRUE(kind.has_value());
        // Compares the functions themselves, not their results, so two curves that agree at some
        // fraction cannot be mistaken for each other.
        EXPECT_EQ(TweenEngine::CurveForKind(*kind), c.curve);
    }
    // NoCurve is a valid kind with no function behind it, so a caller has to expect null from
    // CurveForKind.
    EXPECT_EQ(TweenEngine::CurveForKind(TweenEaseKind::NoCurve), nullptr);
    // Parsing ignores case: "expoout" finds ExpoOut.
    EXPECT_EQ(TweenKindNames::ParseEase("expoout"), TweenEaseKind::ExpoOut);
}

// The difference between the angles is brought to the nearer way round before it is scaled, and
// the result is not wrapped back into 0..360.
TEST(TweenCurvesTest, AngleLerpTurnsTheShortWay) {
    // From 350 to 10 the plain difference is -340; the short way is +20, so the full fraction
    // gives 350 + 20 = 370, the same direction as 10.
    EXPECT_EQ(TweenEngine::AngleLerp(350.0f, 10.0f, 1.0f), 370.0f);
    // The other way round the difference is +340 and the short way -20, which gives -10 instead of
    // 350.
    EXPECT_EQ(TweenEngine::AngleLerp(10.0f, 350.0f, 1.0f), -10.0f);
    // A difference of 40 is already the short way, so half of it is simply added: 10 + 20 = 30.
    EXPECT_EQ(TweenEngine::AngleLerp(10.0f, 50.0f, 0.5f), 30.0f);
}

}  // namespace
}  // namespace fern::libs
