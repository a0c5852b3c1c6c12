/*
 * Checks the static random source from two sides: statistically, by drawing thousands of values
 * and testing their bounds and spread, and exactly, by fixing the seed or queueing scripted draws.
 * Generator position and script queue are shared by all calls, so the order of InitState, Script
 * and the draws decides what each expectation sees. Scripted draws are used up first, and only
 * then does the seeded sequence continue from where it stood.
 */
#include "platform/base/random.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/statics.h"

namespace fern::platform {
namespace {

class RandomTest : public ::testing::Test {
protected:
    // Seed and script outlive a test because they are static. Resetting on both sides keeps a
    // leftover queue or position from changing the next test's draws.
    void SetUp() override { ResetStatics(); }
    void TearDown() override { ResetStatics(); }
};

// Moves the shared generator on by `count` draws, so a caller that compares two runs must reseed
// in between.
std::vector<int> IntDraws(int count, int min, int max) {
    std::vector<int> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(Random::Range(min, max));
    return draws;
}

TEST_F(RandomTest, SeedFortyTwoGivesThePinnedDraws) {
    Random::InitState(42);
    EXPECT_EQ(IntDraws(5, 0, 1000), (std::vector<int>{683, 962, 395, 347, 394}));

    // Reseeding starts the floats from the same state as the integers. An integer draw is not a
    // scaled value(): 0.000857 times 1000 would give 0, while the first integer is 683.
    Random::InitState(42);
    std::vector<float> values;
    for (int i = 0; i < 5; ++i)
        values.push_back(Random::value());
    EXPECT_EQ(values,
              (std::vector<float>{0.000857710955f, 0.417754471f, 0.676343381f, 0.424701154f, 0.292351037f}));
}

TEST_F(RandomTest, DefaultSeedRunsUntilInitStateAndAfterReset) {
    // Taken before any InitState, so this is the sequence that a reset leaves behind.
    const std::vector<int> fresh = IntDraws(5, 0, 1000);
    Random::InitState(Random::defaultSeed);
    EXPECT_EQ(IntDraws(5, 0, 1000), fresh);

    Random::InitState(7);
    // Leaves one scripted draw unused on top of the foreign seed. The reset has to drop both, or
    // the first draw below would come out as 1.
    Random::Script({1.0f});
    ResetStatics();
    EXPECT_EQ(IntDraws(5, 0, 1000), fresh);
}

TEST_F(RandomTest, IntRangeStaysBelowMaxAndCoversEveryValue) {
    struct Case {
        int min;
        int max;
    };
    // Max is exclusive: {-5, -2} may give -5, -4 and -3, and {INT_MAX - 1, INT_MAX} has a single
    // possible result. With at most three values per case, 3000 draws are ample to see each one.
    const Case cases[] = {{0, 3}, {-5, -2}, {INT_MAX - 1, INT_MAX}, {-1, 1}};
    for (const Case& range : cases) {
        SCOPED_TRACE(std::to_string(range.min) + ".." + std::to_string(range.max));
        std::set<int> seen;
        for (const int draw : IntDraws(3000, range.min, range.max)) {
            EXPECT_GE(draw, range.min);
            EXPECT_LT(draw, range.max);
            seen.insert(draw);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(range.max - range.min));
    }
}

TEST_F(RandomTest, WidestIntRangeDoesNotOverflow) {
    // The width of this range is 4294967295, which does not fit in an int. The two any_of checks
    // ask for draws in roughly the outer quarter at each end, so a range that collapsed to one
    // side would fail.
    const std::vector<int> draws = IntDraws(3000, INT_MIN, INT_MAX);
    EXPECT_TRUE(std::all_of(draws.begin(), draws.end(), [](int draw) { return draw < INT_MAX; }));
    EXPECT_TRUE(std::any_of(draws.begin(), draws.end(), [](int draw) { return draw < -1000000000; }));
    EXPECT_TRUE(std::any_of(draws.begin(), draws.end(), [](int draw) { return draw > 1000000000; }));
}

TEST_F(RandomTest, EmptyIntRangeGivesMin) {
    // A max at or below min leaves nothing to choose from, and min comes back. In the last case
    // max - min would also overflow an int.
    EXPECT_EQ(Random::Range(0, 0), 0);
    EXPECT_EQ(Random::Range(5, 3), 5);
    EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST_F(RandomTest, FloatDrawsStayBetweenTheEnds) {
    struct Case {
        float min;
        float max;
    };
    // Covers reversed ends, equal ends and a span whose width, twice FLT_MAX, is infinite as a
    // float. Unlike the integer range, the upper end itself is allowed.
    const Case cases[] = {{2.0f, 7.0f}, {5.0f, 2.0f}, {-1.0f, 1.0f}, {0.1f, 0.1f}, {-FLT_MAX, FLT_MAX}};
    for (const Case& range : cases) {
        SCOPED_TRACE(std::to_string(range.min) + ".." + std::to_string(range.max));
        const float low = std::min(range.min, range.max);
        const float high = std::max(range.min, range.max);
        for (int i = 0; i < 3000; ++i) {
            const float draw = Random::Range(range.min, range.max);
            EXPECT_GE(draw, low);
            EXPECT_LE(draw, high);
        }
    }

    // Each starts at the opposite end, so the first draw replaces it. After 10000 draws the
    // extremes should lie within a thousandth of 0 and 1.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 10000; ++i) {
        const float draw = Random::value();
        ASSERT_GE(draw, 0.0f);
        ASSERT_LE(draw, 1.0f);
        lowest = std::min(lowest, draw);
        highest = std::max(highest, draw);
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

TEST_F(RandomTest, ScriptedDrawsAreTheResultClampedIntoTheRange) {
    struct Case {
        const char* call;
        float draw;
        // Integer ranges are converted to float so that one table can hold every kind of call.
        std::function<float()> roll;
        float expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The bounds are captured by copy because the returned lambda runs long after these parameters
    // are gone.
    const auto intRange = [](int min, int max) {
        return [min, max] { return static_cast<float>(Random::Range(min, max)); };
    };
    const auto floatRange = [](float min, float max) {
        return [min, max] { return Random::Range(min, max); };
    };
    // A scripted number is the result itself, not a fraction of the range. For integers it is cut
    // toward zero and held below max: 3.7 gives 3, -7.5 gives -7 and 12 gives 9. Floats may reach
    // either end, in whichever order the ends are given, and NaN falls back to min.
    const Case cases[] = {
        {"Range(0, 10)", 3.7f, intRange(0, 10), 3.0f},
        {"Range(0, 10)", 12.0f, intRange(0, 10), 9.0f},
        {"Range(0, 10)", -1.0f, intRange(0, 10), 0.0f},
        {"Range(0, 10)", nan, intRange(0, 10), 0.0f},
        {"Range(-10, -5)", -7.5f, intRange(-10, -5), -7.0f},
        {"Range(5, 3)", 9.0f, intRange(5, 3), 5.0f},
        {"Range(2f, 7f)", 7.0f, floatRange(2.0f, 7.0f), 7.0f},
        {"Range(2f, 7f)", 2.0f, floatRange(2.0f, 7.0f), 2.0f},
        {"Range(2f, 7f)", 9.0f, floatRange(2.0f, 7.0f), 7.0f},
        {"Range(7f, 2f)", 0.0f, floatRange(7.0f, 2.0f), 2.0f},
        {"Range(7f, 2f)", 3.5f, floatRange(7.0f, 2.0f), 3.5f},
        {"value", 1.5f, Random::value, 1.0f},
        {"value", -0.25f, Random::value, 0.0f},
        {"value", 0.25f, Random::value, 0.25f},
    };
    for (const Case& scripted : cases) {
        SCOPED_TRACE(std::string(scripted.call) + " with " + std::to_string(scripted.draw));
        // One draw is queued and one is taken, so nothing is left over for the next case.
        Random::Script({scripted.draw});
        EXPECT_EQ(scripted.roll(), scripted.expected);
    }
}

TEST_F(RandomTest, ScriptedDrawsLeaveTheGeneratorWhereItWas) {
    Random::InitState(9);
    const std::vector<int> unscripted = IntDraws(3, 0, 100);

    Random::InitState(9);
    Random::Script({40.0f, 41.0f});
    // The two scripted draws come first, then the seeded sequence from its very beginning, which
    // shows that they did not advance it.
    EXPECT_EQ(IntDraws(5, 0, 100), (std::vector<int>{40, 41, unscripted[0], unscripted[1], unscripted[2]}));

    Random::InitState(9);
    Random::Script({40.0f, 41.0f});
    Random::ClearScript();
    EXPECT_EQ(IntDraws(3, 0, 100), unscripted);
}

TEST_F(RandomTest, PointsFallInsideTheUnitCircleAndSphere) {
    std::set<int> quadrants;
    for (int i = 0; i < 2000; ++i) {
        const RandomVec2 point = Random::insideUnitCircle();
        ASSERT_LE(point.x * point.x + point.y * point.y, 1.0f);
        // Packs the signs into a number: negative x adds 1 and negative y adds 2, so (-, -) is 3.
        // Four distinct numbers mean that every quadrant was reached; the sphere below adds 4 for
        // negative z.
        quadrants.insert((point.x < 0.0f ? 1 : 0) + (point.y < 0.0f ? 2 : 0));
    }
    EXPECT_EQ(quadrants.size(), 4u);

    std::set<int> octants;
    for (int i = 0; i < 2000; ++i) {
        const RandomVec3 point = Random::insideUnitSphere();
        ASSERT_LE(point.x * point.x + point.y * point.y + point.z * point.z, 1.0f);
        octants.insert((point.x < 0.0f ? 1 : 0) + (point.y < 0.0f ? 2 : 0) + (point.z < 0.0f ? 4 : 0));
    }
    EXPECT_EQ(octants.size(), 8u);
}

TEST_F(RandomTest, ScriptedPointsTakeOneDrawPerCoordinateInsideTheShape) {
    // Seven draws feed three calls in order: two for the circle, three for the sphere and two for
    // the last circle.
    Random::Script({0.5f, -0.25f, 0.0f, 0.5f, -0.5f, 3.0f, 3.0f});
    const RandomVec2 exact = Random::insideUnitCircle();
    EXPECT_EQ(exact.x, 0.5f);
    EXPECT_EQ(exact.y, -0.25f);
    const RandomVec3 inside = Random::insideUnitSphere();
    EXPECT_EQ(inside.x, 0.0f);
    EXPECT_EQ(inside.y, 0.5f);
    EXPECT_EQ(inside.z, -0.5f);
    // (3, 3) lies outside the circle and is brought back along its direction to length 1, so each
    // coordinate becomes sqrt(0.5), about 0.707.
    const RandomVec2 pulledIn = Random::insideUnitCircle();
    EXPECT_FLOAT_EQ(pulledIn.x, std::sqrt(0.5f));
    EXPECT_FLOAT_EQ(pulledIn.y, std::sqrt(0.5f));
}

}  // namespace
}  // namespace fern::platform
