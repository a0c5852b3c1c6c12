/*
 * Tests a time zone that is a fixed offset from UTC in minutes: reading and naming it, the current
 * zone kept in static state, and the conversion of dates. A parsed zone must give a name that
 * parses back to an equal zone.
 */
#include "platform/text/time_zone.h"

#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/base/statics.h"
#include "tests/support/log_capture.h"

namespace fern::platform {
namespace {

struct ZoneCase {
    std::string_view text;
    int offsetMinutes;
    std::string_view name;
};

TEST(TimeZone, ParsesOffsetsInTheUsualSpellingsAndNamesThemBack) {
    // The sign covers the minutes too: -03:30 is -(3 * 60 + 30) = -210. A zero offset is named
    // plain "UTC", whichever sign was written.
    const ZoneCase cases[] = {
        {"UTC", 0, "UTC"},
        {"UTC+08:00", 480, "UTC+08:00"},
        {"+0800", 480, "UTC+08:00"},
        {"-05:00", -300, "UTC-05:00"},
        {"UTC-03:30", -210, "UTC-03:30"},
        {"+8", 480, "UTC+08:00"},
        {" UTC+05:45 ", 345, "UTC+05:45"},
        {"+14:00", 840, "UTC+14:00"},
        {"-00:00", 0, "UTC"},
    };
    for (const ZoneCase& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        const auto zone = TimeZone::Parse(c.text);
        ASSERT_TRUE(zone.has_value());
        EXPECT_EQ(zone->OffsetMinutes(), c.offsetMinutes);
        EXPECT_EQ(zone->Name(), c.name);
        EXPECT_EQ(TimeZone::Parse(zone->Name()), zone);
    }
}

TEST(TimeZone, BadZoneTextIsLoggedAndGivesNoZone) {
    // An offset needs its sign, so "0800" is refused, and +14:00 is accepted where +15:00 is not.
    const std::string_view bad[] = {"",     "GMT",     "UTC+",    "+08:60", "+15:00",
                                    "0800", "UTC+8:0", "+08:00x", "+123",   "UTC 8"};
    test::LogCapture log;
    log.Install();
    for (const std::string_view text : bad) {
        SCOPED_TRACE(std::string(text));
        EXPECT_FALSE(TimeZone::Parse(text).has_value());
    }
    // The constructor clamps -1200 minutes to the limit and logs it, hence the extra one in the
    // count below.
    EXPECT_EQ(TimeZone(-20 * 60).OffsetMinutes(), -TimeZone::MaxOffsetMinutes);
    log.Remove();
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), static_cast<int>(std::size(bad)) + 1);
}

TEST(TimeZone, CurrentZoneStartsAtUtcAndResetsWithTheStatics) {
    // The current zone is shared by the whole process, so a zone set by an earlier test must be
    // cleared first. The second reset also leaves UTC for later tests.
    ResetStatics();
    EXPECT_EQ(TimeZone::Current(), TimeZone::Utc());
    TimeZone::SetCurrent(TimeZone(330));
    EXPECT_EQ(TimeZone::Current().Name(), "UTC+05:30");
    ResetStatics();
    EXPECT_EQ(TimeZone::Current(), TimeZone::Utc());
}

TEST(TimeZone, ConvertsBetweenUniversalAndLocalByTheOffset) {
    const TimeZone zone(-90);
    const DateTime universal(2026, 1, 1, 0, 30, 0);
    // 90 minutes before 00:30 is 23:00 on the previous day, here in the previous year.
    EXPECT_EQ(zone.ToLocal(universal), DateTime(2025, 12, 31, 23, 0, 0));
    EXPECT_EQ(zone.ToUniversal(zone.ToLocal(universal)), universal);
}

}  // namespace
}  // namespace fern::platform
