/*
 * Converts between calendar fields, text, Unix seconds and a single count of ticks, which is the
 * sole state of a date. Fields go in through DaysBefore and come out through DateFields, which
 * reverses it; clock parts are plain remainders of the count. Arithmetic is done in 128 bits and
 * passes through Clamp, so a stored count stays between 0 and MaxTicks. Parsing checks fields
 * before building a date, because the constructor answers bad ones with a fallback instead of a
 * failure.
 */
#include "platform/text/date_time.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "platform/base/log.h"
#include "platform/text/text_trim.h"
#include "platform/text/time_zone.h"

namespace fern::platform {

namespace {

constexpr int DaysPerYear = 365;
constexpr int DaysPer4Years = DaysPerYear * 4 + 1;
// 25 four-year blocks hold 36525 days; one is dropped because the closing century year is normally
// not a leap year. The 400-year constant adds it back once, giving 146097.
constexpr int DaysPer100Years = DaysPer4Years * 25 - 1;
constexpr int DaysPer400Years = DaysPer100Years * 4 + 1;
// 25 cycles of 400 years reach the end of year 10000, a leap year, so its 366 days come off:
// 3652059 days for years 1 to 9999.
constexpr int64_t DaysTo10000 = static_cast<int64_t>(DaysPer400Years) * 25 - 366;
constexpr int64_t MaxTicks = DaysTo10000 * TimeSpan::TicksPerDay - 1;
// 719162 is the number of days from 0001-01-01 to 1970-01-01.
constexpr int64_t UnixEpochTicks = 719'162 * TimeSpan::TicksPerDay;

// Running totals: entry month - 1 is the days before a month and entry month the days through its
// end, so the thirteenth entry serves December.
constexpr std::array<int, 13> DaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> DaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

const std::array<int, 13>& DaysToMonth(int year) {
    return DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
}

// Counts whole days since 0001-01-01. For 2000-03-01, the 1999 full years give 730119, January and
// February add 60, and day - 1 adds 0: 730179.
int64_t DaysBefore(int year, int month, int day) {
    const int y = year - 1;
    return static_cast<int64_t>(y) * 365 + y / 4 - y / 100 + y / 400 +
           DaysToMonth(year)[static_cast<size_t>(month - 1)] + day - 1;
}

bool ValidFields(int year, int month, int day, int hour, int minute, int second) {
    // The month is tested first; DaysInMonth returns 0 for a year outside 1 to 9999, so no day
    // passes for such a year.
    return month >= 1 && month <= 12 && day >= 1 && day <= DateTime::DaysInMonth(year, month) && hour >= 0 &&
           hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

int64_t FieldTicks(int year, int month, int day, int hour, int minute, int second) {
    return DaysBefore(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
           minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

// Takes 128 bits so that callers can add or multiply 64-bit amounts without overflow before the
// range is tested.
int64_t Clamp(__int128 ticks) {
    if (ticks >= 0 && ticks <= MaxTicks) return static_cast<int64_t>(ticks);
    Log::Warning("DateTime: a date outside years 1 to 9999 was asked for; using the nearest limit");
    return ticks < 0 ? 0 : MaxTicks;
}

// The runtime's real-valued adders: round to whole milliseconds, half away from zero.
int64_t RealTicks(double value, double millisecondsPerUnit) {
    // Converting NaN to an integer is undefined, so it must not reach the cast below.
    if (std::isnan(value)) {
        Log::Warning("DateTime: cannot add NaN; adding nothing");
        return 0;
    }
    // The cast below truncates toward zero, so half a unit is added away from zero first: 1.5
    // becomes 2 and -1.5 becomes -2.
    const double millis = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    // The length of the whole date range in milliseconds. Larger amounts are cut to it before the
    // cast, which would be undefined for a double too big for 64 bits.
    constexpr double limit = static_cast<double>(MaxTicks / TimeSpan::TicksPerMillisecond) + 1.0;
    if (millis >= limit) return MaxTicks;
    if (millis <= -limit) return -MaxTicks;
    return static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond;
}

// Reads "M/d/yyyy[ H:mm[:ss]]" left to right.
class DateReader {
public:
    explicit DateReader(std::string_view text) : text_(text) {}

    std::optional<DateTime> Read() {
        int month = 0;
        int day = 0;
        int year = 0;
        if (!Number(month, 1, 2) || !Accept('/') || !Number(day, 1, 2) || !Accept('/') || !Number(year, 4, 4))
            return std::nullopt;
        int hour = 0;
        int minute = 0;
        int second = 0;
        if (Accept(' ')) {
            while (Accept(' ')) {
            }
            if (!Number(hour, 1, 2) || !Accept(':') || !Number(minute, 2, 2)) return std::nullopt;
            // Seconds may be left out, but a second colon must be followed by two digits.
            if (Accept(':') && !Number(second, 2, 2)) return std::nullopt;
        }
        // Leftover text fails the read, and checking the fields here keeps the constructor's
        // fallback date from passing as a parsed one.
        if (pos_ != text_.size() || year < 1 || !ValidFields(year, month, day, hour, minute, second))
            return std::nullopt;
        return DateTime(year, month, day, hour, minute, second);
    }

private:
    bool Accept(char c) {
        if (pos_ == text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    bool Number(int& value, size_t minDigits, size_t maxDigits) {
        const size_t start = pos_;
        value = 0;
        // Stops at maxDigits and leaves further digits unread, so "123/1/2026" reads 12 and then
        // fails at the expected slash.
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9' && pos_ - start < maxDigits) {
            value = value * 10 + (text_[pos_] - '0');
            ++pos_;
        }
        return pos_ - start >= minDigits;
    }

    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1 || year > 9999 || !ValidFields(year, month, day, hour, minute, second)) {
        char text[160];
        std::snprintf(text, sizeof text, "DateTime: %04d-%02d-%02d %02d:%02d:%02d is not a date; using %s",
                      year, month, day, hour, minute, second, "0001-01-01 00:00:00");
        Log::Warning(text);
        // Leaves ticks_ at its initial 0, which is 0001-01-01 00:00:00.
        return;
    }
    ticks_ = FieldTicks(year, month, day, hour, minute, second);
}

DateTime DateTime::MinValue() {
    return DateTime(int64_t{0});
}
DateTime DateTime::MaxValue() {
    return DateTime(MaxTicks);
}
DateTime DateTime::FromTicks(int64_t ticks) {
    return DateTime(Clamp(ticks));
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
    const auto& days = DaysToMonth(year);
    return days[static_cast<size_t>(month)] - days[static_cast<size_t>(month - 1)];
}

DateTime DateTime::FromUnixSeconds(int64_t seconds, const TimeZone& zone) {
    // The universal time is clamped before the zone sees it, so ToLocal starts from a
    // representable date.
    const DateTime universal(
        Clamp(static_cast<__int128>(seconds) * TimeSpan::TicksPerSecond + UnixEpochTicks));
    return zone.ToLocal(universal);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return FromUnixSeconds(seconds, TimeZone::Current());
}

int64_t DateTime::ToUnixSeconds(const TimeZone& zone) const {
    return (zone.ToUniversal(*this).ticks_ - UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

int64_t DateTime::ToUnixSeconds() const {
    return ToUnixSeconds(TimeZone::Current());
}

// Splits the day count into 400-, 100-, 4- and 1-year periods, as the runtime does.
DateTime::Fields DateTime::DateFields() const {
    int n = static_cast<int>(ticks_ / TimeSpan::TicksPerDay);
    const int y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    int y100 = n / DaysPer100Years;
    // On the last day of a 400-year cycle the division gives 4. Day 146096 is cut to 3 centuries,
    // then 24 four-year blocks and, by the same cut below, 3 years, leaving 365: 0400-12-31.
    if (y100 == 4) y100 = 3;
    n -= y100 * DaysPer100Years;
    const int y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    int y1 = n / DaysPerYear;
    // The extra day of a leap year also divides to 4: day 1460 is 0004-12-31, not the start of
    // year 5.
    if (y1 == 4) y1 = 3;
    n -= y1 * DaysPerYear;
    const int year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    const auto& days = DaysToMonth(year);
    // Dividing by 32 never guesses too late a month, since none has more than 31 days; the loop
    // steps forward. For n = 31 it starts at January and moves to February 1.
    int month = (n >> 5) + 1;
    while (n >= days[static_cast<size_t>(month)])
        ++month;
    return {year, month, n - days[static_cast<size_t>(month - 1)] + 1};
}

int DateTime::Year() const {
    return DateFields().year;
}
int DateTime::Month() const {
    return DateFields().month;
}
int DateTime::Day() const {
    return DateFields().day;
}
int DateTime::Hour() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
}

int DateTime::DayOfYear() const {
    const Fields fields = DateFields();
    return DaysToMonth(fields.year)[static_cast<size_t>(fields.month - 1)] + fields.day;
}

// 0001-01-01 was a Monday.
platform::DayOfWeek DateTime::DayOfWeek() const {
    // Day 0 plus 1 gives 1, Monday in an enum that starts at Sunday. Day 719162, 1970-01-01, gives
    // 4, Thursday.
    return static_cast<platform::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    // Ticks are not negative, so the remainder is the time since midnight.
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay);
}
TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks_ % TimeSpan::TicksPerDay);
}

DateTime DateTime::AddDays(double days) const {
    return AddTicks(RealTicks(days, 86'400'000.0));
}
DateTime DateTime::AddHours(double hours) const {
    return AddTicks(RealTicks(hours, 3'600'000.0));
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddTicks(RealTicks(minutes, 60'000.0));
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddTicks(RealTicks(seconds, 1000.0));
}
DateTime DateTime::AddTicks(int64_t ticks) const {
    return DateTime(Clamp(static_cast<__int128>(ticks_) + ticks));
}

DateTime DateTime::operator-(TimeSpan span) const {
    // Subtracts in 128 bits rather than adding a negated span, because the lowest 64-bit value has
    // no positive counterpart.
    return DateTime(Clamp(static_cast<__int128>(ticks_) - span.Ticks()));
}

std::string DateTime::ToString() const {
    const Fields fields = DateFields();
    char text[40];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", fields.month, fields.day, fields.year,
                  Hour(), Minute(), Second());
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // Surrounding blanks are trimmed for reading, while the warning quotes the text as given.
    if (auto date = DateReader(TextTrim::Trim(text)).Read()) return date;
    Log::Warning("DateTime: cannot read '" + std::string(text) + "' as a date");
    return std::nullopt;
}

}  // namespace fern::platform
