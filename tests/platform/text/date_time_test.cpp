/*
 * Pins down how DateTime is written as text, parsed, shifted, compared and converted to and from
 * Unix seconds. Unreadable text gives an empty optional, while impossible or out-of-range dates
 * fall back to a limit value, each with a logged warning instead of an exception. Conversions take
 * a time zone or use a process-wide current one, which is the shared state the fixture resets
 * around each test.
 */
#include "platform/text/date_time.h"

#include <iterator>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/base/statics.h"
#include "platform/text/time_zone.h"
#include "tests/support/log_capture.h"
#include "tests/support/time_printers.h"

namespace fern::platform {

namespace {

// Statics are reset both before and after, so a current zone set by one test cannot shift the
// results of another, even when an assertion ends it early.
class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override { ResetStatics(); }
    void TearDown() override { ResetStatics(); }
};

TEST_F(DateTimeTest, StoredTextIsTheInvariantGeneralDateAndReadsBack) {
    const DateTime date(2026, 12, 31, 18, 50, 0);
    EXPECT_EQ(date.ToString(), "12/31/2026 18:50:00");
    EXPECT_EQ(DateTime::Parse(date.ToString()), date);
    EXPECT_EQ(DateTime(1, 1, 1).ToString(), "01/01/0001 00:00:00");
    // The text holds whole seconds, so the largest date reads back as 23:59:59 exactly.
    EXPECT_EQ(DateTime::Parse(DateTime::MaxValue().ToString()), DateTime(9999, 12, 31, 23, 59, 59));
    // Parts of a second are not stored.
    EXPECT_EQ(DateTime::Parse(date.AddSeconds(0.75).ToString()), date);
    // Parsing is more lenient than writing: outer spaces, single-digit fields and missing seconds
    // are accepted, and a date alone means midnight.
    EXPECT_EQ(DateTime::Parse(" 1/2/2025 3:04 "), DateTime(2025, 1, 2, 3, 4, 0));
    EXPECT_EQ(DateTime::Parse("02/29/2024"), DateTime(2024, 2, 29));
}

TEST_F(DateTimeTest, UnreadableDateTextIsLoggedNotThrown) {
    // Most rows break a single rule, such as month 13, 29 February in a common year, hour 24,
    // minute 60, a two-digit year or year zero.
    const std::string_view bad[] = {"",
                                    "garbage",
                                    "13/01/2025 00:00:00",
                                    "02/29/2025 00:00:00",
                                    "04/31/2025 10:00:00",
                                    "12/31/2026 24:00:00",
                                    "12/31/2026 18:60:00",
                                    "12/31/26 18:50:00",
                                    "12/31/2026 18:50:00 PM",
                                    "2026-12-31T18:50:00",
                                    "00/10/2025 00:00:00",
                                    "12/31/0000 00:00:00"};
    test::LogCapture log;
    log.Install();
    for (const std::string_view text : bad) {
        SCOPED_TRACE(std::string(text));
        EXPECT_FALSE(DateTime::Parse(text).has_value());
    }
    // An impossible date becomes MinValue, and arithmetic past either end stops at that end. These
    // three calls each add a warning.
    EXPECT_EQ(DateTime(2025, 2, 29), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddDays(1.0), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1.0), DateTime::MinValue());
    log.Remove();
    // Twelve unreadable texts plus the three calls above make 15 warnings.
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), static_cast<int>(std::size(bad)) + 3);
}

// Days is a double because a shift may be part of a day.
struct AddDaysCase {
    DateTime start;
    double days;
    DateTime expected;
};

TEST_F(DateTimeTest, AddDaysMovesTheDateAndKeepsTheClockAcrossMonthAndYearEnds) {
    // From 18 December, 13 days reach the 31st and the other 17 give 17 January. Half a day moves
    // 18:00 to 06:00 on the next date. Year 2000 is a leap year, being divisible by 400, but 2100
    // is not.
    const AddDaysCase cases[] = {
        {DateTime(2025, 1, 31, 10, 0, 0), 1, DateTime(2025, 2, 1, 10, 0, 0)},
        {DateTime(2024, 2, 28, 8, 15, 0), 1, DateTime(2024, 2, 29, 8, 15, 0)},
        {DateTime(2025, 2, 28, 8, 15, 0), 1, DateTime(2025, 3, 1, 8, 15, 0)},
        {DateTime(2025, 12, 31, 23, 30, 0), 1, DateTime(2026, 1, 1, 23, 30, 0)},
        {DateTime(2026, 1, 1, 0, 0, 0), -1, DateTime(2025, 12, 31, 0, 0, 0)},
        {DateTime(2025, 12, 18, 18, 0, 0), 30, DateTime(2026, 1, 17, 18, 0, 0)},
        {DateTime(2025, 12, 31, 18, 0, 0), 0.5, DateTime(2026, 1, 1, 6, 0, 0)},
        {DateTime(2000, 2, 28), 1, DateTime(2000, 2, 29)},
        {DateTime(2100, 2, 28), 1, DateTime(2100, 3, 1)},
    };
    for (const AddDaysCase& c : cases) {
        SCOPED_TRACE(c.start.ToString() + " + " + std::to_string(c.days));
        EXPECT_EQ(c.start.AddDays(c.days), c.expected);
    }
}

TEST_F(DateTimeTest, FieldsWeekdayAndDifferences) {
    const DateTime date(2025, 12, 18, 18, 0, 0);
    EXPECT_EQ(date.Year(), 2025);
    EXPECT_EQ(date.Month(), 12);
    EXPECT_EQ(date.Day(), 18);
    EXPECT_EQ(date.Hour(), 18);
    // The count starts at 1: the 334 days through November plus 18 give 352.
    EXPECT_EQ(date.DayOfYear(), 352);
    EXPECT_EQ(date.DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(date.Date(), DateTime(2025, 12, 18));
    EXPECT_EQ(date.TimeOfDay(), TimeSpan(18, 0, 0));
    const DateTime later = date.AddDays(1.0).AddSeconds(5.0);
    EXPECT_EQ((later - date).ToString(), "1.00:00:05");
    // A negative span carries one sign in front for the whole value, not one per field.
    EXPECT_EQ((date - later).ToString(), "-1.00:00:05");
    EXPECT_LT(date, later);
    // Spans and dates count in the same tick unit, so their ticks can be added directly.
    EXPECT_EQ(DateTime::FromTicks((later - date).Ticks() + date.Ticks()), later);
}

TEST_F(DateTimeTest, LocalTimeFromUnixSecondsCrossesTheDayBoundaryWithTheZone) {
    constexpr int64_t seconds = 1'766'080'800;  // 2025-12-18 18:00:00 UTC
    const TimeZone beijing = TimeZone::Parse("UTC+08:00").value();
    const TimeZone newYork = TimeZone::Parse("-05:00").value();
    EXPECT_EQ(DateTime::FromUnixSeconds(seconds, TimeZone::Utc()), DateTime(2025, 12, 18, 18, 0, 0));
    // 18:00 plus 8 hours passes midnight to 02:00 on the 19th, while minus 5 hours stays on the
    // 18th at 13:00.
    EXPECT_EQ(DateTime::FromUnixSeconds(seconds, beijing), DateTime(2025, 12, 19, 2, 0, 0));
    EXPECT_EQ(DateTime::FromUnixSeconds(seconds, newYork), DateTime(2025, 12, 18, 13, 0, 0));
    // Converting back needs the same zone, since a DateTime is built here from local fields alone.
    EXPECT_EQ(DateTime::FromUnixSeconds(seconds, beijing).ToUnixSeconds(beijing), seconds);

    // Without a zone the current one applies; a reset returns it to UTC.
    TimeZone::SetCurrent(beijing);
    EXPECT_EQ(DateTime::FromUnixSeconds(seconds).ToString(), "12/19/2025 02:00:00");
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1, 8, 0, 0));
    EXPECT_EQ(DateTime::FromUnixSeconds(0).ToUnixSeconds(), 0);
    ResetStatics();
    EXPECT_EQ(DateTime::FromUnixSeconds(seconds).ToString(), "12/18/2025 18:00:00");
}

TEST_F(DateTimeTest, ToUnixSecondsTruncatesTowardZero) {
    EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 1).AddSeconds(0.9).ToUnixSeconds(TimeZone::Utc()), 1);
    // This moment is 1.9 seconds before the epoch. Truncation gives -1, where rounding down would
    // give -2.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 58).AddSeconds(0.1).ToUnixSeconds(TimeZone::Utc()), -1);
}

}  // namespace
}  // namespace fern::platform
