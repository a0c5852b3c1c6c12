#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/time_span.h"

namespace fern::platform {

class TimeZone;

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time of day with no zone attached, in ticks of 100 ns since 0001-01-01 00:00:00, as the
// runtime's DateTime that is marked neither local nor UTC. Arithmetic works on the fields as they are (adding
// a day moves the date by one and keeps the clock time). Results outside years 1 to 9999 are logged and
// clamped.
class DateTime {
public:
    constexpr DateTime() = default;
    // Invalid fields (month 13, February 30, hour 24, ...) give MinValue and a log line.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime MinValue();
    static DateTime MaxValue();
    // Ticks outside the representable range are logged and clamped.
    static DateTime FromTicks(int64_t ticks);
    static bool IsLeapYear(int year);
    // 0 for a month or year out of range.
    static int DaysInMonth(int year, int month);

    // 1970-01-01 00:00:00 UTC plus the seconds, shown in the zone (the current zone when none is given).
    static DateTime FromUnixSeconds(int64_t seconds, const TimeZone& zone);
    static DateTime FromUnixSeconds(int64_t seconds);
    // This date read as local time of the zone, back to whole seconds since the epoch, truncated toward zero.
    int64_t ToUnixSeconds(const TimeZone& zone) const;
    int64_t ToUnixSeconds() const;

    int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfYear() const;
    platform::DayOfWeek DayOfWeek() const;
    DateTime Date() const;
    TimeSpan TimeOfDay() const;

    // Real amounts are rounded half away from zero to whole milliseconds first, as the runtime did.
    DateTime AddDays(double days) const;
    DateTime AddHours(double hours) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddTicks(int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    auto operator<=>(const DateTime&) const = default;

    // The text dates are stored in: the invariant general date and long time, "MM/dd/yyyy HH:mm:ss"
    // ("12/31/2026 18:50:00"). Parts of a second are not written.
    std::string ToString() const;
    // Reads what ToString writes; one-digit month, day and clock fields, a missing seconds field and a date
    // without a time (midnight) are also accepted. Anything else gives no value and a log line.
    static std::optional<DateTime> Parse(std::string_view text);

private:
    constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}

    struct Fields {
        int year;
        int month;
        int day;
    };
    Fields DateFields() const;

    int64_t ticks_ = 0;
};

}  // namespace fern::platform
