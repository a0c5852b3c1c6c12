/*
 * Looks at the type of the stored value before each typed read, so PlayerPrefs' own getter is
 * called only after the key was seen to hold that type.
 */
#include "core/checked_prefs.h"

#include <string>
#include <variant>

#include "platform/base/log.h"
#include "platform/persistence/player_prefs.h"

namespace fern::core {

using platform::PlayerPrefs;

namespace {

// True when the key holds a value of type T; a value of another type is logged.
template <class T>
bool Holds(std::string_view key, std::string_view what) {
    const auto value = PlayerPrefs::Store().Get(key);
    // A key never written is normal, so it gives no log line.
    if (!value) return false;
    if (std::holds_alternative<T>(*value)) return true;
    platform::Log::Warning("Preference '" + std::string(key) + "' holds no " + std::string(what) +
                           "; it is read as missing");
    return false;
}

}  // namespace

int CheckedPrefs::GetInt(std::string_view key, int absentValue) {
    if (!HasInt(key)) return absentValue;
    return PlayerPrefs::GetInt(key, absentValue);
}

bool CheckedPrefs::HasInt(std::string_view key) {
    return Holds<int>(key, "whole number");
}

// A stored integer is not converted: 2 kept as an int reads here as absentValue, with a log line.
float CheckedPrefs::GetFloat(std::string_view key, float absentValue) {
    if (!Holds<float>(key, "real number")) return absentValue;
    return PlayerPrefs::GetFloat(key, absentValue);
}

}  // namespace fern::core
