/*
 * Adds the elapsed unscaled engine time to a settable start moment and presents the sum as UTC or
 * as local time. The start is shared process state, which a statics reset puts back to the
 * default.
 */
#include "platform/time/device_clock.h"

#include <cmath>

#include "platform/base/statics.h"
#include "platform/text/time_zone.h"
#include "platform/time/time.h"

namespace fern::platform {

namespace {

int64_t& Start() {
    static int64_t start = DeviceClock::kDefaultStart;
    return start;
}

void ResetClock() {
    Start() = DeviceClock::kDefaultStart;
}

const bool deviceClockReset = Statics::Register(&ResetClock);

}  // namespace

void DeviceClock::SetStart(int64_t unixSeconds) {
    Start() = unixSeconds;
}

int64_t DeviceClock::start() {
    return Start();
}

int64_t DeviceClock::UnixNow() {
    // Flooring keeps the count on whole seconds: 1.9 elapsed gives start + 1.
    return Start() + static_cast<int64_t>(std::floor(Time::unscaledTimeExact()));
}

DateTime DeviceClock::UtcNow() {
    return DateTime::FromUnixSeconds(UnixNow(), TimeZone::Utc());
}

DateTime DeviceClock::Now() {
    return DateTime::FromUnixSeconds(UnixNow(), TimeZone::Current());
}

}  // namespace fern::platform
