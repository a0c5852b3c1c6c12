#pragma once

#include <string_view>

namespace fern::core {

// Integer reads of the preferences store that notice a damaged entry: a key holding a text or a real
// instead of a whole number is logged and read as missing.
struct CheckedPrefs {
    // The stored integer, or absentValue when the key is missing or damaged.
    static int GetInt(std::string_view key, int absentValue = 0);
    // True when the key holds an integer.
    static bool HasInt(std::string_view key);
};

}  // namespace fern::core
