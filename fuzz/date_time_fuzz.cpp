// Stored dates, time spans and the runner's time zone as text: reading never crashes, and a date or span
// that reads writes a text that reads back as the same value.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/text/date_time.h"
#include "platform/text/time_span.h"
#include "platform/text/time_zone.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fern::fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace fern::platform;
    const std::string_view text = fern::fuzz::AsText(data, size);
    if (const auto date = DateTime::Parse(text)) {
        if (DateTime::Parse(date->ToString()) != date) fern::fuzz::Broken("date round trip");
    }
    if (const auto span = TimeSpan::Parse(text)) {
        if (TimeSpan::Parse(span->ToString()) != span) fern::fuzz::Broken("time span round trip");
    }
    if (const auto zone = TimeZone::Parse(text)) {
        if (TimeZone::Parse(zone->Name()) != zone) fern::fuzz::Broken("time zone round trip");
    }
    return 0;
}
