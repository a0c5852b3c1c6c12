/*
 * Puts a one-line report together from the game state, the save store and the checked preferences.
 * Values are read afresh at each call and nothing is kept or logged here; the caller gets the
 * text.
 */
#include "app/session_summary.h"

#include "core/checked_prefs.h"
#include "core/game_state.h"
#include "core/hero_saved_value.h"
#include "core/hero_type.h"
#include "core/keys.h"
#include "core/save_store.h"
#include "platform/base/enum_names.h"

namespace fern::app {

namespace {

// The first hero counts without looking at a stored flag; the others need a stored value of
// exactly 1.
bool OnTheTeam(core::HeroType kind) {
    return kind == core::HeroType::Hero1 || core::CheckedPrefs::GetInt(core::Keys::HeroRecruited(kind)) == 1;
}

std::string HeroLevels() {
    std::string text;
    for (const auto& member : platform::EnumNames<core::HeroType>::members()) {
        if (!OnTheTeam(member.value)) continue;
        // The stored level index counts from zero while the text counts from one: a stored 0 reads
        // as "level 1" and a 4 as "level 5".
        const int level = core::CheckedPrefs::GetInt(
                              core::Keys::HeroSaved(member.value, core::HeroSavedValue::LevelIndex)) +
                          1;
        // The separator goes in front of an entry, and only once there is text, so skipped heroes
        // leave no stray comma.
        text += (text.empty() ? "" : ", ") + std::string(member.name) + " level " + std::to_string(level);
    }
    return text;
}

}  // namespace

std::string SessionSummary::Line() {
    return "Session summary: progress " + std::to_string(core::GameState::GetProgress()) + "; " +
           std::to_string(core::SaveStore::GetCoins()) + " Coins, " +
           std::to_string(core::SaveStore::GetCrystals()) + " Crystals, " +
           std::to_string(core::SaveStore::GetGems()) + " Gems, " +
           std::to_string(core::SaveStore::GetTokens()) + " Tokens; heroes " + HeroLevels();
}

}  // namespace fern::app
