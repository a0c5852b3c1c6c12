/*
 * Tests a signed length of time counted in ticks: its text form, its parts, its conversion from
 * real numbers and its parser. Bad text gives an empty result, while arithmetic and conversions
 * that leave the range give the nearest limit, and both leave a warning.
 */
#include "platform/text/time_span.h"

#include <iterator>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/log_capture.h"
#include "tests/support/time_printers.h"

namespace fern::platform {

namespace {

struct SpanTextCase {
    TimeSpan span;
    std::string_view text;
};

TEST(TimeSpan, TextShowsDaysSignAndFractionOnlyWhenPresentAndReadsBack) {
    // One tick is a ten-millionth of a second, so a fraction is written with seven digits. Hours
    // from 24 up move into the day part: 25 hours become 1.01:00:00. The int64_t{5} selects the
    // whole-number overload of FromSeconds.
    const SpanTextCase cases[] = {
        {TimeSpan(), "00:00:00"},
        {TimeSpan(0, 0, 5), "00:00:05"},
        {-TimeSpan::FromSeconds(int64_t{5}), "-00:00:05"},
        {TimeSpan(1, 2, 3, 4), "1.02:03:04"},
        {-TimeSpan(1, 2, 3, 4), "-1.02:03:04"},
        {TimeSpan::FromDays(1.0), "1.00:00:00"},
        {TimeSpan(25, 0, 0), "1.01:00:00"},
        {TimeSpan(23, 59, 59), "23:59:59"},
        {TimeSpan::FromSeconds(0.5), "00:00:00.5000000"},
        {-TimeSpan::FromTicks(1), "-00:00:00.0000001"},
        {TimeSpan(400, 0, 0, 0) + TimeSpan::FromMilliseconds(1.0), "400.00:00:00.0010000"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
    };
    for (const SpanTextCase& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(c.span.ToString(), c.text);
        EXPECT_EQ(TimeSpan::Parse(c.text), c.span);
    }
}

TEST(TimeSpan, ComponentsOfANegativeSpanAreNegative) {
    const TimeSpan span = -TimeSpan(1, 2, 3, 4);
    EXPECT_EQ(span.Days(), -1);
    EXPECT_EQ(span.Hours(), -2);
    EXPECT_EQ(span.Minutes(), -3);
    EXPECT_EQ(span.Seconds(), -4);
    // 86400 + 7200 + 180 + 4 = 93784 seconds, with the sign of the span.
    EXPECT_EQ(span.TotalSeconds(), -93784.0);
    EXPECT_EQ(span.Duration(), TimeSpan(1, 2, 3, 4));
    // Whole days truncate toward zero: 47 hours is one day.
    EXPECT_EQ(TimeSpan(47, 0, 0).Days(), 1);
    EXPECT_EQ((-TimeSpan(47, 0, 0)).Days(), -1);
}

TEST(TimeSpan, RealFactoriesRoundHalfAwayFromZeroToMilliseconds) {
    EXPECT_EQ(TimeSpan::FromMilliseconds(2.5).Ticks(), 3 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromMilliseconds(-2.5).Ticks(), -3 * TimeSpan::TicksPerMillisecond);
    // 1.0004 s is 1000.4 ms, which rounds to 1000 ms.
    EXPECT_EQ(TimeSpan::FromSeconds(1.0004), TimeSpan::FromSeconds(int64_t{1}));
    EXPECT_EQ(TimeSpan::FromHours(1.5), TimeSpan(1, 30, 0));
}

TEST(TimeSpan, ParseAcceptsTheRuntimesShortForms) {
    // A lone number means days, two parts mean hours and minutes, and a number before a point
    // means days, so "3.4:05" is 3 days, 4 hours and 5 minutes.
    EXPECT_EQ(TimeSpan::Parse("5"), TimeSpan(5, 0, 0, 0));
    EXPECT_EQ(TimeSpan::Parse(" 01:02 "), TimeSpan(1, 2, 0));
    EXPECT_EQ(TimeSpan::Parse("3.4:05"), TimeSpan(3, 4, 5, 0));
    EXPECT_EQ(TimeSpan::Parse("0:00:01.25"), TimeSpan::FromMilliseconds(1250.0));
    EXPECT_EQ(TimeSpan::Parse("-0:00:00"), TimeSpan());
}

TEST(TimeSpan, BadTextAndOverflowAreLoggedNotThrown) {
    // 10675200 is one day more than MaxValue holds, and the fraction .12345678 has eight digits
    // where seven is the limit. Days must be set off by a point, so "1:2:3:4" is refused.
    const std::string_view bad[] = {"",         "abc",      "24:00:00", "00:60:00",          "00:00:60",
                                    "1.5",      "1:2:3:4",  "--1:00",   "00:00:00.12345678", "1:00:00 x",
                                    "10675200", "1.:00:00", "12:"};
    test::LogCapture log;
    log.Install();
    for (const std::string_view text : bad) {
        SCOPED_TRACE(std::string(text));
        EXPECT_FALSE(TimeSpan::Parse(text).has_value());
    }
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
    // The lowest value has no positive counterpart in 64 bits, so negating it gives the highest
    // one.
    EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromSeconds(1e300), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), TimeSpan());
    log.Remove();
    // 13 bad texts plus the four calls above give 17 warnings.
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), static_cast<int>(std::size(bad)) + 4);
}

}  // namespace
}  // namespace fern::platform
