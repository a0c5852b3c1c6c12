/*
 * Checks the battle state held in GameState's static fields and the saved values around it:
 * progress, the first-run gift, cleared flags and stage names. State that lives in memory is
 * separated from what is kept in PlayerPrefs, and the last test writes a range of values, restarts
 * the engine and reads them back. Since the state is static, the tests depend on the fixture's
 * fresh start, such as an empty current stage and a progress of 0.
 */
#include "core/game_state.h"

#include <gtest/gtest.h>

#include "core/build_flags.h"
#include "core/game_events.h"
#include "core/game_flags.h"
#include "core/item_bag.h"
#include "core/keys.h"
#include "core/save_store.h"
#include "core/stage_mode.h"
#include "core/tags.h"
#include "platform/base/application.h"
#include "platform/persistence/player_prefs.h"
#include "tests/support/engine_fixture.h"

namespace fern::core {
namespace {

using platform::PlayerPrefs;
using platform::SystemLanguage;

class GameStateTest : public test::EngineTest {};

TEST_F(GameStateTest, ProcessStartsWithAnEmptyCurrentStage) {
    // A fatal check, because the next line dereferences the pointer. Other tests also write
    // through currentStage without checking it, so it must never start out null.
    ASSERT_NE(GameState::currentStage, nullptr);
    const StageRecord& stage = *GameState::currentStage;
    EXPECT_EQ(stage.mode, StageMode::Regular0);
    EXPECT_EQ(stage.level, 0);
    EXPECT_EQ(stage.number, 0);
    EXPECT_TRUE(stage.localizedNames.empty());
    EXPECT_TRUE(stage.rewardItems.empty());
    EXPECT_TRUE(stage.previewSprites.empty());
    EXPECT_EQ(GameState::GetProgress(), 0);
}

TEST_F(GameStateTest, ResetClearsTheBattleCountersAndKeepsTheChosenStageAndBoost) {
    // A new record in place of the default one, so the later comparison of pointers shows that
    // Reset kept this choice and did not put in an empty stage.
    auto chosen = std::make_shared<StageRecord>();
    GameState::currentStage = chosen;
    GameState::stageIndex = 5;
    GameState::waveCount = 3;
    GameState::waveIndex = 2;
    GameState::coinsEarned = 40;
    GameState::hudCounterA = 1;
    GameState::hudCounterB = 2;
    GameState::freeChestOpened = true;
    GameState::heroLevelledUp = true;
    GameState::AddStageXp(90);
    GameState::GrantXpBoost();
    GameState::SetProgress(4);

    // Reset clears what belongs to one battle. The stage, its index and its wave count were chosen
    // before the battle and have to survive, or the battle would start without them.
    GameState::Reset();

    EXPECT_EQ(GameState::waveIndex, 0);
    EXPECT_EQ(GameState::stageXp, 0);
    EXPECT_EQ(GameState::coinsEarned, 0);
    EXPECT_EQ(GameState::hudCounterA, 0);
    EXPECT_EQ(GameState::hudCounterB, 0);
    EXPECT_FALSE(GameState::freeChestOpened);
    EXPECT_FALSE(GameState::heroLevelledUp);
    EXPECT_TRUE(log().Contains("Progress: 4"));
    EXPECT_EQ(GameState::currentStage, chosen);
    EXPECT_EQ(GameState::stageIndex, 5);
    EXPECT_EQ(GameState::waveCount, 3);
    // The pool itself went back to 0, but the rate taken from it stays at 90.
    EXPECT_EQ(GameState::xpCountRate, 90);
    EXPECT_FLOAT_EQ(GameState::GetXpBoost(), 0.5f);

    // Reset neither drops a boost nor brings one back. It ends through ClearXpBoost alone in this
    // test.
    GameState::ClearXpBoost();
    GameState::Reset();
    EXPECT_FALSE(GameState::HasXpBoost());
}

TEST_F(GameStateTest, FirstRunGiftIsGivenOnceAcrossResets) {
    // The first Reset on empty preferences adds three items and writes the marker. The second
    // finds the marker and adds nothing, so the count stays at 3 and does not become 6.
    GameState::Reset();
    EXPECT_EQ(ItemBag::GetCount(ItemKind::RageFill), 3);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::firstRunGiftKey), 1);

    GameState::Reset();
    EXPECT_EQ(ItemBag::GetCount(ItemKind::RageFill), 3);

    // Only the marker decides, whatever became of the items.
    PlayerPrefs::DeleteKey(Keys::ItemCount(ItemKind::RageFill));
    // The key still exists, now with the value 0, and the gift is still withheld. It is the
    // presence of the marker that counts, not its value.
    PlayerPrefs::SetInt(Keys::firstRunGiftKey, 0);
    GameState::Reset();
    EXPECT_EQ(ItemBag::GetCount(ItemKind::RageFill), 0);
}

TEST_F(GameStateTest, StageXpGrowsThePoolAndSetsTheCountUpRate) {
    GameState::AddStageXp(10);
    GameState::AddStageXp(5);
    EXPECT_EQ(GameState::stageXp, 15);
    // The rate follows the whole pool of 10 plus 5, not the latest addition of 5.
    EXPECT_EQ(GameState::xpCountRate, 15);
}

TEST_F(GameStateTest, WaveCountIsStoredAndLogged) {
    GameState::SetWaveCount(3);
    EXPECT_EQ(GameState::waveCount, 3);
    EXPECT_TRUE(log().Contains("3 waves"));
}

TEST_F(GameStateTest, DamagedProgressReadsZeroAndLogs) {
    // Stores text under a key that is read as a number. Reading it gives 0 and logs the key's
    // name, so damaged data does not stop the game.
    PlayerPrefs::SetString(Keys::progressKey, "seven");
    EXPECT_EQ(GameState::GetProgress(), 0);
    EXPECT_TRUE(log().Contains(std::string(Keys::progressKey)));
}

TEST_F(GameStateTest, ClearedFlagsOfTiersAreKeptApart) {
    StageRecord tier0;
    tier0.number = 7;
    // A copy that differs from tier0 in its level alone, so the two share a stage number but not a
    // flag.
    StageRecord tier1 = tier0;
    tier1.level = 1;

    tier0.MarkCleared();

    EXPECT_TRUE(tier0.IsCleared());
    EXPECT_FALSE(tier1.IsCleared());
    // A record's own flag and the flag SaveStore keeps for a stage number are separate entries.
    // MarkCleared writes just the first of them.
    EXPECT_FALSE(SaveStore::IsStageCleared(7));
    tier1.MarkCleared();
    EXPECT_TRUE(tier1.IsCleared());

    // The record's flag counts only when it is exactly 1.
    PlayerPrefs::SetInt(Keys::StageRecordCleared(7, 1), 2);
    EXPECT_FALSE(tier1.IsCleared());
}

TEST_F(GameStateTest, SyncTakesTheMapTierAndTheNameInTheDeviceLanguage) {
    GameState::currentStage->level = 3;
    StageRecord record;
    record.displayName = "Serialized";
    // Both entries are English and the later one wins, giving "Forest Path". The level of 3 comes
    // from the current stage, not from this record.
    record.localizedNames = {{"Forest", SystemLanguage::English}, {"Forest Path", SystemLanguage::English}};

    platform::Application::SetSystemLanguage(SystemLanguage::English);
    record.SyncFromCurrentStage();
    EXPECT_EQ(record.level, 3);
    EXPECT_EQ(record.displayName, "Forest Path");

    // No entry matches Japanese, so the name the record already had is left in place and not
    // emptied.
    platform::Application::SetSystemLanguage(SystemLanguage::Japanese);
    StageRecord unmatched;
    unmatched.displayName = "Serialized";
    unmatched.localizedNames = {{"Forest", SystemLanguage::English}};
    unmatched.SyncFromCurrentStage();
    EXPECT_EQ(unmatched.displayName, "Serialized");
}

TEST_F(GameStateTest, GenericChineseNameServesSimplifiedChineseDevices) {
    platform::Application::SetSystemLanguage(SystemLanguage::ChineseSimplified);
    StageRecord record;
    // The entry is marked with the general Chinese value, which does not equal the device's
    // simplified one. Syncing rewrites the entry's language in the record and then takes its text
    // as the name.
    record.localizedNames = {{"Chinese name", SystemLanguage::Chinese}};

    record.SyncFromCurrentStage();

    EXPECT_EQ(record.displayName, "Chinese name");
    EXPECT_EQ(record.localizedNames[0].language, SystemLanguage::ChineseSimplified);
}

TEST_F(GameStateTest, FindTaggedNamedReturnsLivingHeroesOfThatName) {
    platform::GameObject* first = MakeObject("Hero1");
    first->SetTag(std::string(Tags::hero));
    // This one has the right name but no tag, and the next has the tag but another name. A match
    // needs both, and the result keeps the order of creation.
    MakeObject("Hero1");
    MakeObject("Hero2")->SetTag(std::string(Tags::hero));
    platform::GameObject* second = MakeObject("Hero1");
    second->SetTag(std::string(Tags::hero));

    EXPECT_EQ(GameState::FindTaggedNamed("Hero1"), (std::vector<platform::GameObject*>{first, second}));
    EXPECT_TRUE(GameState::FindTaggedNamed("Hero3").empty());
}

TEST_F(GameStateTest, BuildFlagsHandTheBuildSwitchesToGameFlagsWhenAwake) {
    // Added to an active object, the component wakes at once with its defaults, which come from
    // the build macros.
    MakeComponent<BuildFlags>("BuildFlags");
    EXPECT_EQ(GameFlags::forceEnglish, FERN_FORCE_ENGLISH != 0);
    EXPECT_EQ(GameFlags::skipTutorials, FERN_SKIP_TUTORIALS != 0);

    platform::GameObject* object = MakeObject("ConfiguredFlags");
    // The object is switched off before the component is added, so waking waits until both fields
    // are set. Without this the defaults would be handed over before the test could change them.
    object->SetActive(false);
    auto* flags = object->AddComponent<BuildFlags>();
    flags->forceEnglish = true;
    flags->skipTutorials = true;
    object->SetActive(true);
    EXPECT_TRUE(GameFlags::forceEnglish);
    EXPECT_TRUE(GameFlags::skipTutorials);
}

TEST_F(GameStateTest, DataWrittenByOneRunIsReadBackByTheNext) {
    // Has to come before the first write, so that the values below go to storage that outlasts the
    // restart.
    UseDiskPrefs();
    SaveStore::MigratePrefs();
    GameState::Reset();
    SaveStore::ChangeGems(10, 0);
    SaveStore::ChangeTokens(4, 0);
    SaveStore::UpgradeCapacity();
    SaveStore::SetDoubleCoins();
    SaveStore::ResetAttempts("DailyStage1");
    SaveStore::UseAttempt("DailyStage1");
    ItemBag::ChangeCount(ItemKind::Revive, 2, 0);
    GameState::stageIndex = 2;
    StageRecord tier2;
    tier2.number = 2;
    tier2.level = 2;
    tier2.MarkCleared();
    GameEvents::RaiseStageClearStep(ClearStep::ProgressSaved);

    RestartEngine();
    // The second run repeats the start of the first, migration and then Reset, so this also proves
    // that neither step damages existing data.
    SaveStore::MigratePrefs();
    GameState::Reset();

    EXPECT_EQ(SaveStore::GetGems(), 13);
    EXPECT_EQ(SaveStore::GetTokens(), 4);
    EXPECT_EQ(SaveStore::GetCapacity(), 4);
    EXPECT_TRUE(SaveStore::HasDoubleCoins());
    // One use after the attempts were reset leaves 2, and the restart must not fill them up again.
    EXPECT_EQ(SaveStore::GetAttempts("DailyStage1"), 2);
    EXPECT_EQ(ItemBag::GetCount(ItemKind::Revive), 2);
    // Still 3 after a Reset in both runs, because the gift's marker was saved along with the
    // items.
    EXPECT_EQ(ItemBag::GetCount(ItemKind::RageFill), 3);
    // Stage index 2 was cleared, so the saved progress is 3. The index itself lives in memory and
    // is back at 0 below.
    EXPECT_EQ(GameState::GetProgress(), 3);
    EXPECT_TRUE(SaveStore::IsStageCleared(2));
    EXPECT_TRUE(tier2.IsCleared());
    EXPECT_EQ(GameState::stageIndex, 0);
}

}  // namespace
}  // namespace fern::core
