/*
 * Plays the battle scene and checks the hints and lessons that appear in it at different progress
 * values. Enter picks a stage, loads the scene and finds the two units; the tests then drive it by
 * pointer, by auto battle or by raising game events directly. Progress, flags, party and platform
 * are set before Enter, since the lessons choose what to do as the scene starts. Tests with
 * several cases rebuild the fixture between them, so that no saved value or lock carries over.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/auto_button.h"
#include "app/battle_log.h"
#include "content/stage_table.h"
#include "core/game_events.h"
#include "core/game_flags.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/tags.h"
#include "core/tutorial_hub.h"
#include "core/unit_events.h"
#include "menus/tutorials/first_battle_tutorial.h"
#include "platform/base/application.h"
#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"
#include "platform/objects/scene_manager.h"
#include "platform/persistence/player_prefs.h"
#include "platform/physics2d/collider_2d.h"
#include "platform/tween/tweens.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/pointer_driver.h"

namespace fern::ui {
namespace {

using core::GameState;
using core::Keys;
using platform::GameObject;

// 36000 is the limit for a whole battle, far above the 200 and 600 used when waiting for a single
// phase or hint. RunUntil returns as soon as its condition holds.
constexpr int kLongBattle = 60 * 60 * 10;

// The real battle scene on a stage chosen as the stage map does.
class BattleTutorialsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UseDiskPrefs();
    }

    // Chooses the stage, starts the log, loads the scene and gives it three frames to start before
    // looking up the units. It may be called twice in one test; the unit pointers are then looked
    // up again in the new scene.
    void Enter(int number) {
        const content::StageTable::Stage* stage = content::StageTable::Find(number);
        ASSERT_NE(stage, nullptr);
        content::StageTable::Enter(*stage);
        GameObject* watcher = GameObject::Create("TestBattleLog");
        // The log is created before the load so that it is present from the battle's first frame,
        // and without this mark the scene change would destroy it.
        platform::DontDestroyOnLoad(watcher);
        battle = watcher->AddComponent<app::BattleLog>();
        platform::SceneManager::LoadScene(Keys::battleSceneName);
        RunFrames(3);
        hero = GameObject::FindWithTag(core::Tags::hero);
        enemy = GameObject::FindWithTag(core::Tags::enemy);
        ASSERT_NE(hero, nullptr);
        ASSERT_NE(enemy, nullptr);
    }

    // The lessons steer the player by switching colliders on and off, so an enabled collider is
    // what makes a unit reachable here.
    static bool Touchable(const GameObject* unit) {
        return unit->GetComponent<platform::Collider2D>()->enabled();
    }
    // Relies on the lookup by name passing over hidden objects, so a hint that is hidden and one
    // that is destroyed both count as not shown.
    static bool Shown(std::string_view hint) { return GameObject::Find(hint) != nullptr; }

    // Holds the unit long enough for its info, then lets go.
    void Hold(test::PointerDriver& pointer, GameObject* unit) {
        ASSERT_TRUE(pointer.PressObject(unit));
        RunSeconds(0.5f);
        pointer.Release();
        // One more frame lets the game react to the release before the caller checks the result.
        Step();
    }

    platform::Ref<app::BattleLog> battle;
    // These point into the scene loaded last, so they must not be used after another scene is
    // loaded without a new Enter.
    GameObject* hero = nullptr;
    GameObject* enemy = nullptr;
};

TEST_F(BattleTutorialsTest, TheFirstBattleLeadsFromHoldingTheHeroToHoldingTheEnemyToTheFirstAttack) {
    Enter(0);
    // The driver gets the fixture's Step as its way to advance the engine during a gesture.
    test::PointerDriver pointer([this] { Step(); });
    EXPECT_TRUE(core::TutorialHub::inputLock);
    EXPECT_TRUE(Shown("HoldUnitHint"));
    // The enemy is out of reach until the hero has been held once.
    EXPECT_FALSE(Touchable(enemy));
    EXPECT_TRUE(Touchable(hero));

    Hold(pointer, hero);
    EXPECT_TRUE(Touchable(enemy));
    EXPECT_FALSE(Touchable(hero));
    auto* lesson = platform::FindObjectOfType<FirstBattleTutorial>();
    ASSERT_NE(lesson, nullptr);
    // The lesson's own object has moved to the enemy's column, which shows that it now points at
    // the second unit to hold.
    EXPECT_FLOAT_EQ(lesson->transform()->position().x, enemy->transform()->position().x);
    EXPECT_TRUE(core::TutorialHub::inputLock);

    Hold(pointer, enemy);
    EXPECT_FALSE(core::TutorialHub::inputLock);
    EXPECT_TRUE(Touchable(hero));
    EXPECT_TRUE(Shown("DragHeroHint"));
    EXPECT_TRUE(Shown("DragHand"));
    EXPECT_TRUE(platform::Tweens::IsTweening(GameObject::Find("DragHand")->transform()));

    // Holding a unit now only hides the bubble; the lesson stays where it is.
    Hold(pointer, hero);
    EXPECT_TRUE(Touchable(enemy));
    EXPECT_FALSE(core::TutorialHub::inputLock);

    EXPECT_TRUE(Shown("BeforeAttackHint"));
    // The attack can be dragged only in the player's phase, so the test waits for it before
    // pressing the hero.
    ASSERT_TRUE(RunUntil([this] { return battle->PlayerPhaseSeen(); }, 200));
    // Pressing the hero, moving to the enemy and letting go there is the attack gesture that the
    // drag hint teaches.
    ASSERT_TRUE(pointer.PressObject(hero));
    ASSERT_TRUE(pointer.MoveToObject(enemy));
    pointer.Release();
    ASSERT_TRUE(RunUntil([] { return Shown("AfterAttackHint"); }, 600));
    EXPECT_FALSE(Shown("BeforeAttackHint"));
    EXPECT_FALSE(Shown("DragHand"));
    EXPECT_TRUE(log().Contains("FirstBattleTutorial: first attack landed"));
    // Contains alone would also pass if the step had run twice; the count shows that it ran once.
    EXPECT_EQ(log().Count("FirstBattleTutorial: first attack landed"), 1);
}

TEST_F(BattleTutorialsTest, AutoModeWinsTheFirstBattleWhileItsLessonLocksTheTouches) {
    Enter(0);
    ASSERT_TRUE(core::TutorialHub::inputLock);
    ASSERT_TRUE(RunUntil([this] { return battle->PlayerPhaseSeen(); }, 200));
    // The input lock is still set at this point and no pointer is used, so the victory below has
    // to come from auto mode.
    app::AutoButton::Press();
    ASSERT_TRUE(RunUntil([this] { return battle->Over(); }, kLongBattle));
    EXPECT_TRUE(battle->Cleared());
    // Clearing stage 0 moves progress from 0 to 1.
    EXPECT_EQ(GameState::GetProgress(), 1);
    // The lesson is gone with the victory, and its lock with it.
    EXPECT_FALSE(platform::FindObjectOfType<FirstBattleTutorial>());
    EXPECT_FALSE(core::TutorialHub::inputLock);
}

TEST_F(BattleTutorialsTest, LeavingTheFirstBattleMidLessonDoesNotCarryItsLockIntoTheNextScene) {
    // Before, the lock stayed set after the lesson's scene was gone, and the next battle's units kept
    // their info pop-ups open under a held finger.
    Enter(0);
    ASSERT_TRUE(core::TutorialHub::inputLock);
    platform::SceneManager::LoadScene(Keys::homeSceneName);
    RunFrames(3);
    EXPECT_FALSE(core::TutorialHub::inputLock);
}

TEST_F(BattleTutorialsTest, PastTheFirstStageOrWithTheSkipSwitchTheLessonNeverLocks) {
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skip switch" : "progress 2");
        // The framework sets the fixture up once per test, so each pass rebuilds it by hand. The
        // switch or progress is set after that and before Enter, or the lesson would start without
        // it.
        TearDown();
        SetUp();
        log().Clear();
        if (skip)
            core::GameFlags::skipTutorials = true;
        else
            GameState::SetProgress(2);
        Enter(0);
        EXPECT_FALSE(core::TutorialHub::inputLock);
        EXPECT_TRUE(Touchable(enemy));
        EXPECT_FALSE(log().Contains("FirstBattleTutorial:"));
        EXPECT_FALSE(Shown("HoldUnitHint"));
        // With the switch the lesson's object keeps its scene state; past its progress it leaves.
        EXPECT_EQ(GameObject::Find("FirstBattleTutorial") != nullptr, skip);
    }
}

TEST_F(BattleTutorialsTest, TheItemLessonKeepsTheEnemyOutOfReachUntilASkillIsUsed) {
    GameState::SetProgress(1);
    Enter(1);
    EXPECT_FALSE(Touchable(enemy));
    EXPECT_TRUE(Shown("ItemBagArrow"));
    // The bag event with false means it was closed, which must not move the lesson on; only
    // opening it swaps the arrow for the hand.
    core::GameEvents::RaiseItemBagToggled(false);
    EXPECT_TRUE(Shown("ItemBagArrow"));
    core::GameEvents::RaiseItemBagToggled(true);
    EXPECT_FALSE(Shown("ItemBagArrow"));
    EXPECT_TRUE(Shown("ItemHand"));
    // A skill before the rage item still frees the enemy.
    core::UnitEvents::RaiseHeroSkillUsed();
    EXPECT_TRUE(Touchable(enemy));
    EXPECT_TRUE(Shown("ItemAttackHint"));
    EXPECT_FALSE(Shown("ItemHand"));
    // This step was jumped over by the early skill, so its hint must not be left behind.
    EXPECT_FALSE(Shown("ItemSkillHint"));
}

TEST_F(BattleTutorialsTest, TheResultHintsFollowTheFirstStageOnly) {
    // The same stage 1 is entered with each progress, so it is progress that decides: 1 means the
    // first stage has just been cleared.
    for (const int progress : {0, 1, 2}) {
        SCOPED_TRACE(progress);
        TearDown();
        SetUp();
        GameState::SetProgress(progress);
        Enter(1);
        core::GameEvents::RaiseResultButton1Pressed();
        EXPECT_EQ(Shown("ResultHint") && Shown("ResultArrow1"), progress == 1);
        core::GameEvents::RaiseResultButton2Pressed();
        EXPECT_FALSE(Shown("ResultArrow1"));
        // The first arrow gives way to the second when the second button is pressed, and at
        // progress 0 and 2 neither is up.
        EXPECT_EQ(Shown("ResultArrow2"), progress == 1);
    }
}

TEST_F(BattleTutorialsTest, TheSupportHandNeedsTheHeroOfKindOneAndAnotherOne) {
    const struct {
        const char* label;
        std::vector<const char*> party;
        bool shown;
    } cases[] = {
        {"kind 1 and kind 3", {"Hero1", "Hero3"}, true},
        {"kind 1 alone", {"Hero1"}, false},
        {"without kind 1", {"Hero2", "Hero3"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TearDown();
        SetUp();
        int slot = 0;
        // Slots count from 0, so the first case puts Hero1 in slot 0 and Hero3 in slot 1.
        for (const char* member : c.party)
            platform::PlayerPrefs::SetString(Keys::FormationSlot(slot++), member);
        // Marks the default member as already given, so that the party stays the one written
        // above.
        platform::PlayerPrefs::SetInt(Keys::defaultMemberGivenKey, 1);
        GameState::SetProgress(4);
        Enter(4);
        EXPECT_EQ(Shown("SupportHand"), c.shown);
        core::GameEvents::RaiseHeroSupportUsed();
        // Using the support removes the trigger in all three cases, even where the hand was not
        // shown.
        EXPECT_FALSE(GameObject::Find("TutorialTrigger"));
    }
}

TEST_F(BattleTutorialsTest, TheStagePromptOpensOnAndroidOnlyAndClosesForGoodWithAutoBattleOn) {
    const struct {
        const char* label;
        platform::RuntimePlatform platform;
        bool opens;
    } cases[] = {{"android", platform::RuntimePlatform::Android, true},
                 {"ios", platform::RuntimePlatform::IPhonePlayer, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TearDown();
        SetUp();
        platform::Application::SetPlatform(c.platform);
        GameState::SetProgress(6);
        Enter(5);
        EXPECT_EQ(Shown("StagePromptWindow"), c.opens);
        // Turning auto battle off is not an answer to the prompt, so whatever was shown stays.
        core::GameEvents::RaiseAutoBattleChanged(false);
        EXPECT_EQ(Shown("StagePromptWindow"), c.opens);
        core::GameEvents::RaiseAutoBattleChanged(true);
        EXPECT_FALSE(Shown("StagePromptWindow"));
        // The seen mark is set only where the prompt opened; on the other platform it stays unset,
        // and the repeat visit below has nothing to check.
        EXPECT_EQ(core::TutorialHub::IsStagePromptSeen(), c.opens);
        if (!c.opens) continue;
        // Entered again without rebuilding the fixture, so the saved mark is what keeps the prompt
        // closed.
        Enter(5);
        EXPECT_FALSE(Shown("StagePromptWindow"));
    }
}

}  // namespace
}  // namespace fern::ui
