#pragma once

#include <ostream>

#include "platform/text/date_time.h"
#include "platform/text/time_span.h"

namespace fern::platform {

// Failed expectations show dates and spans as their text.
inline void PrintTo(const DateTime& date, std::ostream* out) {
    *out << date.ToString();
}
inline void PrintTo(const TimeSpan& span, std::ostream* out) {
    *out << span.ToString();
}

}  // namespace fern::platform
