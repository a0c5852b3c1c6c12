#pragma once

#include <optional>
#include <string_view>

#include "platform/text/date_time.h"

namespace fern::ui {

// A local date kept as text under a preference key: the invariant date and time text ("12/31/2026
// 18:50:00", the same on every device whatever its language) followed by a fixed suffix.
struct StoredDate {
    static constexpr std::string_view suffix = " local";

    static void Write(std::string_view key, platform::DateTime date);
    // None when the key is missing, and none with a log line when its text does not read back as a date.
    static std::optional<platform::DateTime> Read(std::string_view key);
};

}  // namespace fern::ui
