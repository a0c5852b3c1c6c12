#pragma once

#include <cstdint>

#include "platform/text/date_time.h"

namespace fern::platform {

// The device's calendar clock. Headless runs stay repeatable, so it is not the machine's clock: it starts at
// a set moment (the runner's --now, or a fixed default) and advances with the engine's unscaled time.
struct DeviceClock {
    // 2026-01-01 00:00:00 UTC.
    static constexpr int64_t kDefaultStart = 1767225600;

    static void SetStart(int64_t unixSeconds);
    static int64_t start();
    // Whole seconds since 1970-01-01 00:00 UTC.
    static int64_t UnixNow();
    static DateTime UtcNow();
    // Local time in the device's time zone (TimeZone::Current()).
    static DateTime Now();
};

}  // namespace fern::platform
