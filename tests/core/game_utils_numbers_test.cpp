/*
 * Checks the one-dimensional distance and the greatest common divisor against tables of exact
 * results, with a trace on each case so that a failure names its inputs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/game_utils.h"

namespace fern::core {
namespace {

TEST(GameUtilsNumbersTest, Distance1DIsTheAbsoluteDifferenceInSinglePrecision) {
    struct Case {
        float a, b, distance;
    };
    const Case cases[] = {{0.0f, 0.0f, 0.0f}, {1.5f, -2.5f, 4.0f}, {-3.0f, 4.0f, 7.0f}, {2.0f, 2.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " to " << c.b);
        EXPECT_EQ(GameUtils::Distance1D(c.a, c.b), c.distance);
        EXPECT_EQ(GameUtils::Distance1D(c.b, c.a), c.distance);
    }
}

TEST(GameUtilsNumbersTest, Distance1DOverflowsToInfinityWhenTheSquareLeavesTheFloatRange) {
    // The distance squares the difference first: 2.0e19 squared is 4e38, above the float maximum
    // of about 3.4e38, while 1.0e19 squared is 1e38 and still fits.
    EXPECT_TRUE(std::isinf(GameUtils::Distance1D(0.0f, 2.0e19f)));
    EXPECT_FALSE(std::isinf(GameUtils::Distance1D(0.0f, 1.0e19f)));
}

TEST(GameUtilsNumbersTest, GcdFollowsTruncatedEuclidSignsIncluded) {
    constexpr int lowest = std::numeric_limits<int>::min();
    struct Case {
        int a, b, gcd;
    };
    // The sign comes out of the remainders: 4 and -6 become -6 and 4, then 4 and -2, which divides
    // evenly and leaves -2.
    const Case cases[] = {
        {12, 18, 6},
        {5, 0, 5},
        {0, 0, 0},
        {-12, -18, -6},
        {4, -6, -2},
        {-4, 6, 2},
        {0, 7, 7},
        {17, 5, 1},
        {lowest, 0, lowest},
        {0, lowest, lowest},
        {lowest, 6, -2},
        {lowest, -1, -1},
        {lowest, lowest, lowest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Gcd(" << c.a << ", " << c.b << ")");
        EXPECT_EQ(GameUtils::Gcd(c.a, c.b), c.gcd);
    }
}

}  // namespace
}  // namespace fern::core
