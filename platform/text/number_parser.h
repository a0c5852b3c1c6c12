#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace fern::platform {

// Text to numbers, the same on every device: the invariant culture's digits and '.' only, never the device
// locale. Leading and trailing white space and a leading '+' or '-' are allowed; the texts the runtime wrote
// for reals ("1E-05", "NaN", "Infinity", "-Infinity") read back. Bad text, trailing junk and values out of
// the type's range give no value and a log line; callers take `.value_or(0)` where a bad number counts as 0.
struct NumberParser {
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<int64_t> ParseInt64(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
};

}  // namespace fern::platform
