#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text/date_time.h"
#include "platform/text/time_span.h"

namespace fern::platform {

// The device's time zone as a fixed offset from UTC (no daylight saving). The engine has no wall clock, so
// the zone is set from outside; it starts as UTC in every process and after every statics reset.
class TimeZone {
public:
    static constexpr int MaxOffsetMinutes = 14 * 60;

    constexpr TimeZone() = default;
    // Offsets beyond ±14:00 are logged and clamped.
    explicit TimeZone(int offsetMinutes);

    static TimeZone Utc() { return TimeZone(); }
    // Reads "UTC", "UTC+08:00", "+0800", "-05:00", "+8" and the like; bad text gives no zone and a log line.
    static std::optional<TimeZone> Parse(std::string_view text);

    static const TimeZone& Current();
    static void SetCurrent(TimeZone zone);

    int OffsetMinutes() const { return offsetMinutes_; }
    TimeSpan Offset() const;
    // "UTC" or "UTC+08:00"; reads back with Parse.
    std::string Name() const;

    DateTime ToLocal(DateTime universal) const;
    DateTime ToUniversal(DateTime local) const;

    bool operator==(const TimeZone&) const = default;

private:
    int offsetMinutes_ = 0;
};

}  // namespace fern::platform
