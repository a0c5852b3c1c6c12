/*
 * Stores a date in the preferences as text with a fixed tail and accepts it back only when that
 * tail is present and the rest parses, so text in another form counts as no date.
 */
#include "menus/daily/stored_date.h"

#include <string>

#include "platform/base/log.h"
#include "platform/persistence/player_prefs.h"

namespace fern::ui {

void StoredDate::Write(std::string_view key, platform::DateTime date) {
    platform::PlayerPrefs::SetString(key, date.ToString() + std::string(suffix));
}

std::optional<platform::DateTime> StoredDate::Read(std::string_view key) {
    if (!platform::PlayerPrefs::HasKey(key)) return std::nullopt;
    const std::string text = platform::PlayerPrefs::GetString(key);
    std::optional<platform::DateTime> date;
    // Text that is nothing but the suffix fails the strict size test, so Parse gets at least one
    // character.
    if (text.size() > suffix.size() && text.ends_with(suffix))
        date = platform::DateTime::Parse(std::string_view(text).substr(0, text.size() - suffix.size()));
    if (!date)
        platform::Log::Warning("Stored date under '" + std::string(key) + "' does not read back: '" + text +
                               "'");
    return date;
}

}  // namespace fern::ui
