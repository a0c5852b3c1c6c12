/*
 * Plays whole battles in the real scene and checks what they save, show and lead to. Enter picks a
 * stage and plants a BattleLog that outlives the scene load; PlayByDrags or PlayInAutoMode then
 * runs the battle until that log says it is over. Results are read from the log, the game state
 * and the stored preferences. Any saved party has to be written before Enter, and the
 * parameterized tests at the end go on from a finished battle to the result buttons.
 */
#include "content/battle_scene.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "app/battle_log.h"
#include "battle/hud/localized_enemy_text.h"
#include "battle/hud/localized_popup_text.h"
#include "battle/hud/localized_title.h"
#include "battle/units/hero_roster.h"
#include "battle/units/stage_clear_popup.h"
#include "content/battle_hud_content.h"
#include "content/stage_clear_rig.h"
#include "content/stage_table.h"
#include "content/unit_popups_content.h"
#include "core/game_state.h"
#include "core/hero_saved_value.h"
#include "core/hero_type.h"
#include "core/keys.h"
#include "core/save_store.h"
#include "core/stage_mode.h"
#include "core/stage_record.h"
#include "core/tags.h"
#include "core/tutorial_hub.h"
#include "core/unit_info.h"
#include "menus/tutorials/first_battle_tutorial.h"
#include "platform/base/enum_names.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/engine.h"
#include "platform/objects/scene_manager.h"
#include "platform/persistence/player_prefs.h"
#include "tests/support/case_names.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/pointer_driver.h"

namespace fern::content {
namespace {

using core::GameState;
using core::HeroSavedValue;
using core::HeroType;
using core::Keys;
using platform::GameObject;
using platform::PlayerPrefs;

constexpr float kBattleSceneFrame = 1.0f / 60.0f;
// Ten minutes of game time: far longer than any of these stages lasts.
constexpr int kBattleSceneFrames = 60 * 60 * 10;

// The real battle scene on a stage chosen as the stage map does, with the runner's account of the battle
// kept across the load.
class BattleSceneTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Preferences kept on disk outlive RestartEngine, which the fresh-run test depends on.
        UseDiskPrefs();
    }

    // The tier is written before the stage is entered, and the log is created before the load so
    // that it is present from the battle's first frame. A failed assertion in here leaves only
    // this helper, not the calling test.
    void Enter(int number, int tier = 0) {
        GameState::currentStage->level = tier;
        const StageTable::Stage* stage = StageTable::Find(number);
        ASSERT_NE(stage, nullptr);
        StageTable::Enter(*stage);
        GameObject* watcher = GameObject::Create("TestBattleLog");
        // Without this the load would destroy the watcher along with the old scene, and the battle
        // reference would be empty.
        platform::DontDestroyOnLoad(watcher);
        battle = watcher->AddComponent<app::BattleLog>();
        platform::SceneManager::LoadScene(Keys::battleSceneName);
        Step(kBattleSceneFrame);
    }

    // A save from further into the game: all four heroes in the formation, each at the level with its
    // points spent evenly.
    void SaveParty(int level, int pointsEach) {
        // Heroes take the formation slots in the order of their enum. The stored level counts from
        // zero, so level 30 is saved as 29, and 60 points each means 240 spent per hero over the
        // four attributes.
        int slot = 0;
        for (const auto& hero : platform::EnumNames<HeroType>::members()) {
            PlayerPrefs::SetString(Keys::FormationSlot(slot++), std::string(hero.name));
            PlayerPrefs::SetInt(Keys::HeroSaved(hero.value, HeroSavedValue::LevelIndex), level - 1);
            for (HeroSavedValue spent : {HeroSavedValue::SpentStrength, HeroSavedValue::SpentAgility,
                                         HeroSavedValue::SpentIntellect, HeroSavedValue::SpentVitality})
                PlayerPrefs::SetInt(Keys::HeroSaved(hero.value, spent), pointsEach);
        }
        PlayerPrefs::SetInt(Keys::defaultMemberGivenKey, 1);
        GameState::SetProgress(StageTable::LastNumber());
    }

    // The player drags every ready hero onto the first enemy, one after the other, until the battle is over.
    // A new game's first battle opens with a lesson that keeps the enemy out of reach until the player has
    // held the hero and then the enemy, as the hand shows.
    void FollowFirstBattleLesson(test::PointerDriver& pointer) {
        // Two frames give the lesson time to appear. Battles without an active lesson return here,
        // so every battle can be started through this helper.
        RunFrames(2, kBattleSceneFrame);
        auto* lesson = platform::FindObjectOfType<ui::FirstBattleTutorial>();
        if (!lesson || !lesson->isActiveAndEnabled()) return;
        // The order matters: the lesson expects the hero to be held first and the enemy second.
        // Each is held for half a second, 30 frames, before the release.
        for (GameObject* unit :
             {GameObject::FindWithTag(core::Tags::hero), GameObject::FindWithTag(core::Tags::enemy)}) {
            ASSERT_NE(unit, nullptr);
            pointer.PressObject(unit);
            RunSeconds(0.5f, kBattleSceneFrame);
            pointer.Release();
        }
        // Input still locked here would mean the lesson did not accept the holds, and the drags
        // that follow would have no effect.
        ASSERT_FALSE(core::TutorialHub::inputLock);
    }

    // The pointer driver is given the frame step, so a gesture moves the game on by itself. The
    // loop therefore steps only when no drag was made, and its limit counts turns of the loop
    // rather than exact frames. Running out of turns raises no failure here; callers check Over
    // themselves.
    void PlayByDrags() {
        test::PointerDriver pointer([this] { Step(kBattleSceneFrame); });
        FollowFirstBattleLesson(pointer);
        for (int frame = 0; frame < kBattleSceneFrames && !battle->Over(); ++frame) {
            auto* roster = platform::FindObjectOfType<battle::HeroRoster>();
            GameObject* enemy = GameObject::FindWithTag(core::Tags::enemy);
            // A hero is ready only when the queue holds as many entries as canAct and its front
            // still refers to a living object. Roster and enemy are looked up on every turn, since
            // units can fall between drags.
            const bool heroWaiting = roster && !roster->turnQueue.empty() &&
                                     roster->turnQueue.size() == roster->canAct.size() &&
                                     roster->turnQueue.front();
            if (heroWaiting && enemy) {
                pointer.PressObject(roster->turnQueue.front().get());
                pointer.MoveToObject(enemy);
                pointer.Release();
                continue;
            }
            Step(kBattleSceneFrame);
        }
    }

    // The toggle is tapped only once the player's phase has been seen, which must happen within
    // 100 frames, about 1.7 seconds. The result of the second wait is dropped, so the tests assert
    // the outcome afterwards.
    void PlayInAutoMode() {
        test::PointerDriver pointer([this] { Step(kBattleSceneFrame); });
        ASSERT_TRUE(RunUntil([this] { return battle->PlayerPhaseSeen(); }, 100, kBattleSceneFrame));
        pointer.TapObject(GameObject::Find(BattleHudContent::autoToggleObject));
        RunUntil([this] { return battle->Over(); }, kBattleSceneFrames, kBattleSceneFrame);
    }

    // Adds level indexes to experience, so a hero who gained a level still counts even if its
    // experience went back to zero. The sum is a measure of progress, not a real amount of
    // experience.
    int StoredHeroExperience() const {
        int total = 0;
        for (const auto& hero : platform::EnumNames<HeroType>::members())
            total += PlayerPrefs::GetInt(Keys::HeroSaved(hero.value, HeroSavedValue::Experience)) +
                     PlayerPrefs::GetInt(Keys::HeroSaved(hero.value, HeroSavedValue::LevelIndex));
        return total;
    }

    // A checked reference rather than a raw pointer, as the log's object belongs to the engine.
    platform::Ref<app::BattleLog> battle;
};

TEST_F(BattleSceneTest, DraggingHeroesOntoEnemiesWinsStageOneAndSavesItsResult) {
    Enter(1);
    PlayByDrags();

    ASSERT_TRUE(battle->Over());
    EXPECT_TRUE(battle->Cleared());
    // Winning stage 1 moves the progress on to 2, while a lost battle leaves it at 0.
    EXPECT_EQ(GameState::GetProgress(), 2);
    EXPECT_TRUE(core::SaveStore::IsStageCleared(1));
    EXPECT_GT(StoredHeroExperience(), 0);
    EXPECT_TRUE(log().Contains("Stage 1 cleared"));
}

TEST_F(BattleSceneTest, ANewGamesLoneHeroFallsOnStageTwoAndNothingIsRecorded) {
    Enter(2);
    PlayByDrags();

    ASSERT_TRUE(battle->Over());
    EXPECT_FALSE(battle->Cleared());
    EXPECT_TRUE(log().Contains("Stage 2 lost"));
    EXPECT_EQ(GameState::GetProgress(), 0);
    EXPECT_FALSE(core::SaveStore::IsStageCleared(2));
    // The flag is checked on the stage in memory as well as in the save, so a defeat must leave
    // both untouched.
    EXPECT_FALSE(GameState::currentStage->IsCleared());
    EXPECT_EQ(StoredHeroExperience(), 0);
}

TEST_F(BattleSceneTest, AutoModeWinsABossStage) {
    const StageTable::Stage* boss = StageTable::Find(StageTable::firstBossStage);
    ASSERT_NE(boss, nullptr);
    // Saved before Enter, so the scene is built with the full party instead of a new game's single
    // hero.
    SaveParty(30, 60);
    Enter(boss->number);
    PlayInAutoMode();

    ASSERT_TRUE(battle->Over());
    EXPECT_TRUE(battle->Cleared());
    EXPECT_TRUE(core::SaveStore::IsStageCleared(boss->number));
}

TEST_F(BattleSceneTest, ATokenStagePaysTokensForItsKills) {
    const StageTable::Stage* token = StageTable::Find(StageTable::firstTokenStage);
    ASSERT_NE(token, nullptr);
    ASSERT_EQ(token->mode, StageTable::tokenMode);
    SaveParty(30, 60);
    // Read before the battle starts, so the comparison covers whatever the kills pay.
    const int tokensBefore = core::SaveStore::GetTokens();
    Enter(token->number);
    PlayInAutoMode();

    ASSERT_TRUE(battle->Cleared());
    EXPECT_GT(core::SaveStore::GetTokens(), tokensBefore);
}

TEST_F(BattleSceneTest, AFreshRunReadsBackTheProgressFlagsExperienceAndCoinsOfAWonStage) {
    Enter(1);
    PlayByDrags();
    ASSERT_TRUE(battle->Cleared());
    // Experience and coins are noted before the restart; afterwards they can only come from what
    // was stored.
    const int experience = StoredHeroExperience();
    const int coins = core::SaveStore::GetCoins();

    RestartEngine();

    EXPECT_EQ(GameState::GetProgress(), 2);
    EXPECT_TRUE(core::SaveStore::IsStageCleared(1));
    EXPECT_EQ(StoredHeroExperience(), experience);
    EXPECT_EQ(core::SaveStore::GetCoins(), coins);
    // Rules out the equality above holding merely because both runs read zero coins.
    EXPECT_GT(coins, 0);
}

// The HUD's pop-ups answer the units: a hero held shows its numbers, a drag over an enemy names the target,
// an enemy held shows its own; each goes again on release.
TEST_F(BattleSceneTest, HoldingAUnitOrAimingAtOneShowsItsPopupUntilTheRelease) {
    Enter(1);
    test::PointerDriver pointer([this] { Step(kBattleSceneFrame); });
    FollowFirstBattleLesson(pointer);
    // Allows up to 600 frames, ten seconds, for the player's phase; until then the turn queue may
    // be empty.
    ASSERT_TRUE(RunUntil([this] { return battle->PlayerPhaseSeen(); }, 600, kBattleSceneFrame));
    auto* roster = platform::FindObjectOfType<battle::HeroRoster>();
    ASSERT_TRUE(roster && !roster->turnQueue.empty() && roster->turnQueue.front());
    GameObject* hero = roster->turnQueue.front().get();
    GameObject* enemy = GameObject::FindWithTag(core::Tags::enemy);
    ASSERT_NE(enemy, nullptr);
    auto* heroPopup =
        GameObject::Find(UnitPopupsContent::heroPopupObject)->GetComponent<battle::LocalizedPopupText>();
    auto* enemyPopup =
        GameObject::Find(UnitPopupsContent::enemyPopupObject)->GetComponent<battle::LocalizedEnemyText>();
    auto* title =
        GameObject::Find(UnitPopupsContent::targetTitleObject)->GetComponent<battle::LocalizedTitle>();
    // The pop-ups are shown and hidden by scale, not by activation: zero is hidden and one is
    // shown. That is why they could be found by name before anything was held.
    EXPECT_EQ(heroPopup->panel->localScale(), platform::Vector3::zero());

    pointer.PressObject(hero);
    RunSeconds(0.25f, kBattleSceneFrame);
    EXPECT_EQ(heroPopup->panel->localScale(), platform::Vector3::one());
    EXPECT_EQ(heroPopup->nameText->text(), hero->GetComponent<core::UnitInfo>()->displayName);
    EXPECT_NE(heroPopup->hitPointsText->text().find(battle::LocalizedPopupText::hitPointSeparator),
              std::string::npos);
    // The fill is a fraction, so 1.0 is a hero at full hit points.
    EXPECT_EQ(heroPopup->hitPointsBar->fillAmount(), 1.0f);
    EXPECT_TRUE(heroPopup->kindIcon->sprite());
    // The pointer is still down, which turns the hold into an aim; releasing first would hide the
    // hero's pop-up and leave no drag to name a target.
    pointer.MoveToObject(enemy);
    EXPECT_EQ(title->transform()->localScale(), platform::Vector3::one());
    EXPECT_EQ(title->nameText->text(), enemy->GetComponent<core::UnitInfo>()->displayName);
    pointer.Release();
    EXPECT_EQ(heroPopup->panel->localScale(), platform::Vector3::zero());
    EXPECT_EQ(title->transform()->localScale(), platform::Vector3::zero());

    // The release above ended a drag on the enemy, the same gesture that orders an attack in
    // PlayByDrags, so the enemy is looked up again instead of reusing the old pointer.
    GameObject* held = GameObject::FindWithTag(core::Tags::enemy);
    ASSERT_NE(held, nullptr);
    pointer.PressObject(held);
    EXPECT_EQ(enemyPopup->transform()->localScale(), platform::Vector3::one());
    EXPECT_EQ(enemyPopup->nameText->text(), held->GetComponent<core::UnitInfo>()->displayName);
    pointer.Release();
    EXPECT_EQ(enemyPopup->transform()->localScale(), platform::Vector3::zero());
}

// One button after one outcome: the stage decides the outcome, won states which one is expected,
// and scene is where the button must lead.
struct ResultButtonCase {
    std::string_view label;
    int stage = 0;
    bool won = false;
    std::string_view button;
    std::string_view scene;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// case type. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ResultButtonCase& c, std::ostream* out) {
    *out << c.label;
}

// A finger on the result's buttons once the buttons panel is in: after a defeat (the camera was put back
// over the field as the party fell) and after a win (once a chest is opened).
class ResultButtonsTest : public BattleSceneTest, public testing::WithParamInterface<ResultButtonCase> {
protected:
    // Through the loading scene to the target.
    bool ArrivesAt(std::string_view scene) {
        // The loading scene has one second to appear and the target ten more. Seeing the loading
        // scene first matters for playing again, where the battle scene is active before and
        // after.
        auto active = [] { return platform::SceneManager::GetActiveSceneName(); };
        return RunUntil([&] { return active() == Keys::loadingSceneName; }, 60, kBattleSceneFrame) &&
               RunUntil([&] { return active() == scene; }, 600, kBattleSceneFrame);
    }
};

TEST_P(ResultButtonsTest, ATapOnAResultButtonLeadsOn) {
    const ResultButtonCase& c = GetParam();
    Enter(c.stage);
    PlayByDrags();
    ASSERT_TRUE(battle->Over());
    // A battle that ended the other way would make the case test the wrong buttons, so it stops
    // here.
    ASSERT_EQ(battle->Cleared(), c.won);
    test::PointerDriver pointer([this] { Step(kBattleSceneFrame); });
    auto* popup = platform::FindObjectOfType<battle::StageClearPopup>();
    ASSERT_NE(popup, nullptr);
    // A win's buttons come in once a chest has opened.
    if (c.won) {
        ASSERT_TRUE(pointer.TapObject(popup->chests.front()->gameObject()));
    }
    // The panel moves in from elsewhere and rests at local zero. Its buttons are tapped only then,
    // since a tap aims at where the object is at that moment.
    ASSERT_TRUE(RunUntil([&] { return popup->buttonsPanel->localPosition() == platform::Vector3::zero(); },
                         600, kBattleSceneFrame));

    ASSERT_TRUE(pointer.TapObject(GameObject::Find(c.button)));
    EXPECT_TRUE(ArrivesAt(c.scene));
    // Holds for the home button too: leaving the battle does not reset which stage was chosen.
    EXPECT_EQ(GameState::stageIndex, c.stage);
}

// Relies on a new game's hero losing stage 2 and winning stage 1, as the tests above establish. A
// change in balance that turns either result breaks these cases as well.
const ResultButtonCase kResultButtonCases[] = {
    {"defeat home", 2, false, StageClearRig::homeButtonObject, Keys::homeSceneName},
    {"defeat play again", 2, false, StageClearRig::playAgainButtonObject, Keys::battleSceneName},
    {"win home", 1, true, StageClearRig::homeButtonObject, Keys::homeSceneName},
    {"win play again", 1, true, StageClearRig::playAgainButtonObject, Keys::battleSceneName},
};
INSTANTIATE_TEST_SUITE_P(Results, ResultButtonsTest, testing::ValuesIn(kResultButtonCases),
                         test::LabelCaseName{});

}  // namespace
}  // namespace fern::content
