/*
 * Holds a length of time as a signed 64-bit tick count and builds, splits, adds, writes and reads
 * it. Results of arithmetic and of the factories that fall outside the range go through Saturate,
 * which logs and returns the nearest limit, so they do not wrap. Parsing differs: SpanReader
 * refuses text that is malformed or out of range instead of clamping it.
 */
#include "platform/text/time_span.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/base/log.h"
#include "platform/text/text_trim.h"

namespace fern::platform {

namespace {

constexpr int64_t SpanMaxTicks = std::numeric_limits<int64_t>::max();
constexpr int64_t SpanMinTicks = std::numeric_limits<int64_t>::min();
// Whole days that fit into the range; SpanReader uses it to turn down larger day counts.
constexpr int SpanMaxDays = static_cast<int>(SpanMaxTicks / TimeSpan::TicksPerDay);

int64_t Saturate(bool positive, std::string_view what) {
    Log::Warning(std::string("TimeSpan: ") + std::string(what) + " is out of range; using the nearest limit");
    return positive ? SpanMaxTicks : SpanMinTicks;
}

// The runtime's real-valued factory: round to whole milliseconds, half away from zero.
TimeSpan Interval(double value, double millisecondsPerUnit) {
    // Has to come first: NaN compares false with both limits below and would reach the integer
    // cast, which is undefined for it.
    if (std::isnan(value)) {
        Log::Warning("TimeSpan: NaN is not a length of time; using zero");
        return TimeSpan();
    }
    // Adding half a unit away from zero lets the cast's cut toward zero do the rounding: 1.5
    // becomes 2.0 and gives 2, and -1.5 becomes -2.0 and gives -2.
    const double millis = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    constexpr double maxMillis = static_cast<double>(SpanMaxTicks / TimeSpan::TicksPerMillisecond);
    constexpr double minMillis = static_cast<double>(SpanMinTicks / TimeSpan::TicksPerMillisecond);
    if (millis > maxMillis || millis < minMillis)
        return TimeSpan(Saturate(millis > 0, "a real length of time"));
    // The range check above keeps both the cast and the multiplication within 64 bits.
    return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

// Fields are not limited to their usual ranges, so 90 minutes is the same as 1 hour 30. The sum is
// made in 128 bits because one product alone can pass 64 bits and a field of opposite sign may
// bring the total back; just the total is checked.
int64_t FieldTicks(int64_t days, int64_t hours, int64_t minutes, int64_t seconds) {
    const __int128 total = static_cast<__int128>(days) * TimeSpan::TicksPerDay +
                           static_cast<__int128>(hours) * TimeSpan::TicksPerHour +
                           static_cast<__int128>(minutes) * TimeSpan::TicksPerMinute +
                           static_cast<__int128>(seconds) * TimeSpan::TicksPerSecond;
    if (total > SpanMaxTicks || total < SpanMinTicks)
        return Saturate(total > 0, "a time span built from fields");
    return static_cast<int64_t>(total);
}

// Reads the time span grammar left to right over one trimmed text.
class SpanReader {
public:
    explicit SpanReader(std::string_view text) : text_(text) {}

    // Accepts an optional '-', then either a lone day count or hours and minutes, with optional
    // days before them and optional seconds and fraction after. "5" is five days, "1:30" an hour
    // and a half, and "2.03:04:05.5" uses every part.
    std::optional<TimeSpan> Read() {
        const bool negative = Accept('-');
        int64_t first = 0;
        // Up to eight digits are allowed because it is not yet known whether this is days or
        // hours; Build later limits hours to 23.
        if (!Number(first, 8)) return std::nullopt;
        if (AtEnd()) return Build(negative, first, 0, 0, 0, 0);
        int64_t days = 0;
        int64_t hours = first;
        if (Accept('.')) {
            days = first;
            if (!Number(hours, 2)) return std::nullopt;
        }
        int64_t minutes = 0;
        int64_t seconds = 0;
        int64_t fraction = 0;
        // Minutes are required once the text goes past a single number, so "1.5" is refused.
        if (!Accept(':') || !Number(minutes, 2)) return std::nullopt;
        if (Accept(':')) {
            if (!Number(seconds, 2)) return std::nullopt;
            if (Accept('.') && !Fraction(fraction)) return std::nullopt;
        }
        if (!AtEnd()) return std::nullopt;
        return Build(negative, days, hours, minutes, seconds, fraction);
    }

private:
    bool AtEnd() const { return pos_ == text_.size(); }

    // Moves on only when the character matches, which lets Read probe for optional parts.
    bool Accept(char c) {
        if (AtEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    // Stops after maxDigits and leaves the rest unread, so an overlong field fails at the next
    // step: "1:234" takes 23 as minutes and then trips over the 4. The small limits also keep the
    // value far from overflowing.
    bool Number(int64_t& value, size_t maxDigits) {
        const size_t start = pos_;
        value = 0;
        while (!AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9' && pos_ - start < maxDigits) {
            value = value * 10 + (text_[pos_] - '0');
            ++pos_;
        }
        return pos_ > start;
    }

    // Up to seven digits of a second, scaled to ticks.
    bool Fraction(int64_t& ticks) {
        const size_t start = pos_;
        if (!Number(ticks, 7)) return false;
        // Missing digits count as zeros on the right: ".5" is one digit, multiplied by ten six
        // times to 5000000 ticks.
        for (size_t digits = pos_ - start; digits < 7; ++digits)
            ticks *= 10;
        return true;
    }

    static std::optional<TimeSpan> Build(bool negative, int64_t days, int64_t hours, int64_t minutes,
                                         int64_t seconds, int64_t fraction) {
        // Number reads no sign, so the fields cannot be negative and upper bounds are enough.
        if (days > SpanMaxDays || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
        const __int128 ticks = static_cast<__int128>(days) * TimeSpan::TicksPerDay +
                               hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute +
                               seconds * TimeSpan::TicksPerSecond + fraction;
        // The largest day count passes the check above, but with a late enough time of day it can
        // still go over the limit.
        if (ticks > SpanMaxTicks) return std::nullopt;
        return TimeSpan(static_cast<int64_t>(negative ? -ticks : ticks));
    }

    std::string_view text_;
    // Index of the next unread character; it does not pass the end of the text.
    size_t pos_ = 0;
};

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : ticks_(FieldTicks(0, hours, minutes, seconds)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds)
    : ticks_(FieldTicks(days, hours, minutes, seconds)) {}

TimeSpan TimeSpan::MaxValue() {
    return TimeSpan(SpanMaxTicks);
}
TimeSpan TimeSpan::MinValue() {
    return TimeSpan(SpanMinTicks);
}

TimeSpan TimeSpan::FromSeconds(int64_t seconds) {
    // Compared by division before multiplying, so the product cannot overflow. This overload stays
    // in integers and does not round through a double.
    if (seconds > SpanMaxTicks / TicksPerSecond || seconds < SpanMinTicks / TicksPerSecond)
        return TimeSpan(Saturate(seconds > 0, "a count of seconds"));
    return TimeSpan(seconds * TicksPerSecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return Interval(seconds, 1000.0);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return Interval(milliseconds, 1.0);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return Interval(minutes, 60'000.0);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return Interval(hours, 3'600'000.0);
}
TimeSpan TimeSpan::FromDays(double days) {
    return Interval(days, 86'400'000.0);
}

// In this and the other part getters, integer division and remainder cut toward zero, so the parts
// of a negative span are zero or negative: minus 90 minutes gives -1 hours and -30 minutes.
int TimeSpan::Days() const {
    return static_cast<int>(ticks_ / TicksPerDay);
}
int TimeSpan::Hours() const {
    return static_cast<int>(ticks_ / TicksPerHour % 24);
}
int TimeSpan::Minutes() const {
    return static_cast<int>(ticks_ / TicksPerMinute % 60);
}
int TimeSpan::Seconds() const {
    return static_cast<int>(ticks_ / TicksPerSecond % 60);
}
int TimeSpan::Milliseconds() const {
    return static_cast<int>(ticks_ / TicksPerMillisecond % 1000);
}

// The runtime multiplies by the reciprocal constants; kept so totals match it to the last bit.
double TimeSpan::TotalDays() const {
    return static_cast<double>(ticks_) * (1.0 / static_cast<double>(TicksPerDay));
}
double TimeSpan::TotalHours() const {
    return static_cast<double>(ticks_) * (1.0 / static_cast<double>(TicksPerHour));
}
double TimeSpan::TotalMinutes() const {
    return static_cast<double>(ticks_) * (1.0 / static_cast<double>(TicksPerMinute));
}
double TimeSpan::TotalSeconds() const {
    return static_cast<double>(ticks_) * (1.0 / static_cast<double>(TicksPerSecond));
}
double TimeSpan::TotalMilliseconds() const {
    return static_cast<double>(ticks_) * (1.0 / static_cast<double>(TicksPerMillisecond));
}

// The minimum has no positive counterpart; the negation operator turns it into the maximum and
// logs it.
TimeSpan TimeSpan::Duration() const {
    return ticks_ < 0 ? -*this : *this;
}

TimeSpan TimeSpan::operator-() const {
    if (ticks_ == SpanMinTicks) return TimeSpan(Saturate(true, "the negated minimum"));
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t sum = 0;
    // A sum overflows only when both operands have the same sign, so the sign of either one tells
    // which limit is nearest.
    if (__builtin_add_overflow(ticks_, other.ticks_, &sum))
        return TimeSpan(Saturate(other.ticks_ > 0, "a sum"));
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t difference = 0;
    // Here the signs must differ to overflow: taking away a negative span runs past the maximum, a
    // positive one past the minimum.
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference))
        return TimeSpan(Saturate(other.ticks_ < 0, "a difference"));
    return TimeSpan(difference);
}

std::string TimeSpan::ToString() const {
    // Days and the rest are negated separately so the minimum value needs no wider type.
    int64_t days = ticks_ / TicksPerDay;
    int64_t time = ticks_ % TicksPerDay;
    if (ticks_ < 0) {
        days = -days;
        time = -time;
    }
    char buffer[48];
    int length = std::snprintf(buffer, sizeof buffer, "%s", ticks_ < 0 ? "-" : "");
    // The day part appears only when it is not zero, and the fraction below likewise, always with
    // seven digits: one day, two hours and half a second is "1.02:00:00.5000000".
    if (days != 0)
        length += std::snprintf(buffer + length, sizeof buffer - static_cast<size_t>(length), "%lld.",
                                static_cast<long long>(days));
    length += std::snprintf(buffer + length, sizeof buffer - static_cast<size_t>(length),
                            "%02lld:%02lld:%02lld", static_cast<long long>(time / TicksPerHour),
                            static_cast<long long>(time / TicksPerMinute % 60),
                            static_cast<long long>(time / TicksPerSecond % 60));
    if (const int64_t fraction = time % TicksPerSecond; fraction != 0)
        std::snprintf(buffer + length, sizeof buffer - static_cast<size_t>(length), ".%07lld",
                      static_cast<long long>(fraction));
    return buffer;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    // The reader sees the trimmed text, while the log below shows it as it was passed in.
    if (auto span = SpanReader(TextTrim::Trim(text)).Read()) return span;
    Log::Warning("TimeSpan: cannot read '" + std::string(text) + "' as a time span");
    return std::nullopt;
}

}  // namespace fern::platform
