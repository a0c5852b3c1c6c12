#pragma once

#include <string_view>

namespace fern::core {

// Reads of the preferences store that notice a damaged entry: a key holding another type than the one the
// game writes there is logged and read as missing.
struct CheckedPrefs {
    // The stored integer, or absentValue when the key is missing or damaged.
    static int GetInt(std::string_view key, int absentValue = 0);
    // True when the key holds an integer.
    static bool HasInt(std::string_view key);
    // The stored real, or absentValue when the key is missing or damaged.
    static float GetFloat(std::string_view key, float absentValue = 0.0f);
};

}  // namespace fern::core
