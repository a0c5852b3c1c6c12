#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fern::platform {

// A signed length of time in ticks of 100 ns, as the runtime's TimeSpan. Arithmetic that would leave the
// 64-bit range is logged and saturates instead of throwing.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    // Field constructors as the runtime's (hours, minutes, seconds) and (days, hours, minutes, seconds).
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds);

    static TimeSpan Zero() { return TimeSpan(); }
    static TimeSpan MaxValue();
    static TimeSpan MinValue();

    static TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromSeconds(int64_t seconds);
    // The runtime's real-valued factories: the value is rounded half away from zero to whole milliseconds.
    // NaN gives zero and a log line; a value out of range saturates with a log line.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    int64_t Ticks() const { return ticks_; }
    // Components truncate toward zero, so a negative span has negative components.
    int Days() const;
    int Hours() const;
    int Minutes() const;
    int Seconds() const;
    int Milliseconds() const;
    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;
    double TotalMilliseconds() const;

    TimeSpan Duration() const;
    TimeSpan operator-() const;
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;

    // The constant text: [-][d.]hh:mm:ss[.fffffff], the day part only when days != 0 and the fraction only
    // when there are sub-second ticks ("1.02:03:04", "-00:00:05").
    std::string ToString() const;

    // Reads [ws][-]{ d | [d.]hh:mm[:ss[.f...]] }[ws] (the runtime's invariant reading). Bad or out-of-range
    // text gives no value and a log line.
    static std::optional<TimeSpan> Parse(std::string_view text);

private:
    int64_t ticks_ = 0;
};

}  // namespace fern::platform
