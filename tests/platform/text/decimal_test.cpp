/*
 * Tests a decimal number held as whole units plus a count of decimal places, through its text
 * form, its parser and its equality. The central check is a loop: a value is written, parsed again
 * and compared, so a fault in either direction shows. Refused input is seen as an empty result or
 * a zero value, together with a line in the fixture's log.
 */
#include "platform/text/decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/support/engine_fixture.h"

namespace fern::platform {
namespace {

using DecimalTest = test::EngineTest;

TEST_F(DecimalTest, WritesExactlyItsScale) {
    struct Case {
        int64_t units;
        int scale;
        const char* text;
    };
    // The scale says how many digits follow the point, so 5 units at scale 3 are 5/1000 and need
    // padding zeros. INT64_MIN has no positive counterpart in 64 bits, so it catches a writer that
    // negates first.
    const Case cases[] = {{199, 2, "1.99"},
                          {-50, 2, "-0.50"},
                          {5, 3, "0.005"},
                          {3, 0, "3"},
                          {0, 2, "0.00"},
                          {-7, 0, "-7"},
                          {INT64_MIN, 0, "-9223372036854775808"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Decimal(c.units, c.scale).ToString(), c.text);
    }
}

TEST_F(DecimalTest, ParseReadsWhatToStringWritesAndRefusesTheRest) {
    for (const char* text : {"1.99", "-0.50", "12", "0.005", "+4.20"}) {
        SCOPED_TRACE(text);
        const auto value = Decimal::Parse(text);
        ASSERT_TRUE(value.has_value());
        // Values are compared and not texts, since a spelling such as "+4.20" need not come back
        // with its plus sign.
        EXPECT_EQ(Decimal::Parse(value->ToString()), value);
    }
    // The two 19-digit whole numbers lie one step outside the int64_t range, at either end.
    for (const char* text : {"", "-", "1.", "1.2.3", "1,99", "abc", " 1", "9223372036854775808",
                             "-9223372036854775809", "0.0000000000000000001", "99999999999999999999"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Decimal::Parse(text).has_value());
    }
    EXPECT_TRUE(log().Contains("is not a decimal number"));
}

TEST_F(DecimalTest, EighteenDecimalsReadBackAfterToStringAddsTheLeadingZero) {
    // The first text has 18 digits, and the zero put before its point makes 19 when it is read
    // back. Leading zeros must therefore not count against the limit.
    for (const char* text : {".202521144212147487", "-.000000000000000001", "000000000000000000000012.5"}) {
        SCOPED_TRACE(text);
        const auto value = Decimal::Parse(text);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(Decimal::Parse(value->ToString()), value);
    }
    EXPECT_FALSE(Decimal::Parse("0.1234567890123456789").has_value());
}

TEST_F(DecimalTest, EveryValueReadsBackFromItsOwnTextAtEveryScale) {
    for (int scale = 0; scale <= Decimal::MaxScale; ++scale) {
        for (const int64_t units :
             {int64_t{0}, int64_t{1}, int64_t{-1}, int64_t{199}, INT64_MAX, INT64_MIN}) {
            const Decimal value(units, scale);
            SCOPED_TRACE(value.ToString());
            const auto parsed = Decimal::Parse(value.ToString());
            ASSERT_TRUE(parsed.has_value());
            EXPECT_EQ(parsed->units(), units);
            EXPECT_EQ(parsed->scale(), scale);
        }
    }
    EXPECT_FALSE(log().Contains("is not a decimal number"));
}

TEST_F(DecimalTest, EqualityComparesValuesNotScales) {
    // Both sides are 1.9: 19/10 and 190/100.
    EXPECT_EQ(Decimal(19, 1), Decimal(190, 2));
    EXPECT_EQ(Decimal(0, 0), Decimal(0, 5));
    EXPECT_NE(Decimal(199, 2), Decimal(199, 3));
    EXPECT_NE(Decimal(1, 0), Decimal(-1, 0));
}

TEST_F(DecimalTest, ScaleOutOfRangeGivesZeroAndALogLine) {
    // Eighteen places are accepted elsewhere in these tests, so 19 is the first scale too large.
    EXPECT_EQ(Decimal(5, 19), Decimal());
    EXPECT_EQ(Decimal(5, -1), Decimal());
    EXPECT_TRUE(log().Contains("scale"));
}

}  // namespace
}  // namespace fern::platform
