#include "core/checked_prefs.h"

#include <string>
#include <variant>

#include "platform/log.h"
#include "platform/player_prefs.h"

namespace fern::core {

using platform::PlayerPrefs;

int CheckedPrefs::GetInt(std::string_view key, int absentValue) {
    if (!HasInt(key)) return absentValue;
    return PlayerPrefs::GetInt(key, absentValue);
}

bool CheckedPrefs::HasInt(std::string_view key) {
    const auto value = PlayerPrefs::Store().Get(key);
    if (!value) return false;
    if (std::holds_alternative<int>(*value)) return true;
    platform::Log::Warning("Preference '" + std::string(key) +
                           "' holds no whole number; it is read as missing");
    return false;
}

}  // namespace fern::core
