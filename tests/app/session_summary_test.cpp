#include "app/session_summary.h"

#include <gtest/gtest.h>

#include "core/game_state.h"
#include "core/hero_saved_value.h"
#include "core/hero_type.h"
#include "core/keys.h"
#include "core/save_store.h"
#include "platform/persistence/player_prefs.h"
#include "tests/support/engine_fixture.h"

namespace fern::app {
namespace {

class SessionSummaryTest : public test::EngineTest {};

// The line is read back from a restarted game's stored data: a level saved for a hero who was never
// recruited (a respec or an old save) does not put that hero on the team.
TEST_F(SessionSummaryTest, NamesTheProgressTheCurrenciesAndTheTeamsLevelsAsStored) {
    UseDiskPrefs();
    core::GameState::SetProgress(4);
    core::SaveStore::ChangeCoins(1250, 0);
    core::SaveStore::ChangeCrystals(7, 0);
    core::SaveStore::ChangeTokens(2, 0);
    using core::HeroSavedValue;
    using core::HeroType;
    using platform::PlayerPrefs;
    PlayerPrefs::SetInt(core::Keys::HeroSaved(HeroType::Hero1, HeroSavedValue::LevelIndex), 5);
    PlayerPrefs::SetInt(core::Keys::HeroRecruited(HeroType::Hero3), 1);
    PlayerPrefs::SetInt(core::Keys::HeroSaved(HeroType::Hero2, HeroSavedValue::LevelIndex), 8);
    const int gems = core::SaveStore::GetGems();
    RestartEngine();

    EXPECT_EQ(SessionSummary::Line(), "Session summary: progress 4; 1250 Coins, 7 Crystals, " +
                                          std::to_string(gems) +
                                          " Gems, 2 Tokens; heroes Hero1 level 6, Hero3 level 1");
}

}  // namespace
}  // namespace fern::app
