/*
 * Enters the home scene at chosen progress values and checks its lessons, pointers and rating
 * prompt. The tests set progress and saved flags first, load the scene, then raise the hub events
 * that a player's actions would raise. Entering again or restarting the engine shows what is
 * remembered between visits. Preferences are kept on disk so that they survive such a restart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/event_hub.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/save_store.h"
#include "core/stage_record.h"
#include "core/tutorial_hub.h"
#include "menus/tutorials/rate_prompt.h"
#include "menus/tutorials/recruit_tutorial.h"
#include "menus/tutorials/tutorial_pointer.h"
#include "platform/base/application.h"
#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"
#include "platform/objects/scene_manager.h"
#include "platform/persistence/player_prefs.h"
#include "tests/support/engine_fixture.h"

namespace fern::ui {
namespace {

using core::GameState;
using core::Keys;
using platform::GameObject;
using platform::PlayerPrefs;

// The real home scene, entered as a player comes back to it after each stage.
class HomeTutorialsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UseDiskPrefs();
    }

    void EnterHome() {
        platform::SceneManager::LoadScene(Keys::homeSceneName);
        // The frames after the load let the scene's objects start and take their first step,
        // including any grant of coins, before a test looks at them.
        RunFrames(5);
    }

    static bool Active(std::string_view name) {
        const GameObject* object = GameObject::Find(name);
        return object != nullptr;
    }
};

TEST_F(HomeTutorialsTest, TheRecruitGrantIsPaidOnceWhateverTheVisitsBeforeTheLessonEnds) {
    GameState::SetProgress(4);
    // Read before the scene loads, because entering it is what pays the grant.
    const int before = core::SaveStore::GetCoins();
    EnterHome();
    EXPECT_EQ(core::SaveStore::GetCoins(), before + RecruitTutorial::coinGrant);
    EXPECT_TRUE(log().Contains("RecruitTutorial: open the hero panel"));
    // Left for a battle and back, twice, with the lesson not done: it starts again, and pays nothing.
    EnterHome();
    // After a restart only the saved preference can tell that the grant was paid, so a mark held
    // in memory would fail here.
    RestartEngine();
    EnterHome();
    EXPECT_EQ(core::SaveStore::GetCoins(), before + RecruitTutorial::coinGrant);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::recruitCoinGrantKey), 1);
    EXPECT_TRUE(Active("RecruitTutorial"));
}

TEST_F(HomeTutorialsTest, ARecruitLessonAlreadyDonePaysNothingEvenWithTheGrantUnpaid) {
    GameState::SetProgress(4);
    PlayerPrefs::SetInt(Keys::recruitTutorialDoneKey, 1);
    const int before = core::SaveStore::GetCoins();
    EnterHome();
    EXPECT_EQ(core::SaveStore::GetCoins(), before);
    // The grant stays marked unpaid: the done flag alone stops both the lesson and its coins.
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::recruitCoinGrantKey), 0);
    EXPECT_FALSE(Active("RecruitTutorial"));
}

TEST_F(HomeTutorialsTest, TheRecruitLessonSetsItsFlagOnTheRecruitAndRunsOutInTheSameVisit) {
    GameState::SetProgress(4);
    EnterHome();
    core::EventHub::RaiseHeroPanelToggled(true);
    // Asking for the unlock is not yet the recruit. The done flag is set by the unlocked event
    // below, and the last hint waits for that.
    core::EventHub::RaiseHeroUnlockRequested(nullptr);
    // Not done yet: closing the team view changes nothing.
    core::EventHub::RaiseTeamViewToggled(false);
    EXPECT_FALSE(GameObject::Find("RecruitHint6"));
    core::EventHub::RaiseHeroUnlocked(nullptr);
    // The flag is set at the recruit itself, before the closing hint, so leaving now would not
    // start the lesson again.
    EXPECT_EQ(core::TutorialHub::GetRecruitTutorialDone(), 1);
    core::EventHub::RaiseTeamViewToggled(false);
    EXPECT_TRUE(GameObject::Find("RecruitHint6"));
    // Choosing a stage ends the lesson's last hint within the same visit.
    core::EventHub::RaiseStageSelected(std::make_shared<core::StageRecord>());
    EXPECT_FALSE(GameObject::Find("RecruitHint6"));
    // The next visit: the lesson is over, the formation hint takes over.
    EnterHome();
    EXPECT_FALSE(Active("RecruitTutorial"));
    // Progress is still 4 and the recruit flag is set, which is what the formation hint needs when
    // the team view opens.
    core::EventHub::RaiseTeamViewToggled(true);
    EXPECT_TRUE(GameObject::Find("FormationHint"));
}

TEST_F(HomeTutorialsTest, TheRatingPromptShowsOncePerMilestoneAndNotAgainAfterARating) {
    // An earlier rating holds back the second milestone only; at the first one the prompt appears
    // with or without it.
    const struct {
        const char* label;
        int progress;
        bool ratedBefore;
        bool shown;
    } cases[] = {
        {"first milestone", RatePrompt::firstMilestone, false, true},
        {"first milestone after a rating", RatePrompt::firstMilestone, true, true},
        {"second milestone", RatePrompt::secondMilestone, false, true},
        {"second milestone after a rating", RatePrompt::secondMilestone, true, false},
        {"between them", 30, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TearDown();
        SetUp();
        GameState::SetProgress(c.progress);
        if (c.ratedBefore) PlayerPrefs::SetInt(Keys::ratePromptRatedKey, 1);
        EnterHome();
        EXPECT_EQ(GameObject::Find("RatePanel") != nullptr, c.shown);
        // Every later visit at the same milestone: no prompt.
        EnterHome();
        EXPECT_FALSE(GameObject::Find("RatePanel"));
        // The same milestone must also stay used up after a restart, so the mark has to come from
        // disk.
        RestartEngine();
        EnterHome();
        EXPECT_FALSE(GameObject::Find("RatePanel"));
    }
}

TEST_F(HomeTutorialsTest, RatingOpensTheStorePageAndClosesThePrompt) {
    GameState::SetProgress(RatePrompt::firstMilestone);
    EnterHome();
    auto* prompt = platform::FindObjectOfType<RatePrompt>();
    ASSERT_NE(prompt, nullptr);
    prompt->Rate();
    EXPECT_FALSE(GameObject::Find("RatePanel"));
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::ratePromptRatedKey), 1);
    // The opened addresses are recorded, and exactly one shows that a single rating opens the page
    // a single time.
    EXPECT_EQ(platform::Application::OpenedUrls().size(), 1u);
    // An unrated player would see the prompt at this milestone, so its absence comes from the
    // rating.
    GameState::SetProgress(RatePrompt::secondMilestone);
    EnterHome();
    EXPECT_FALSE(GameObject::Find("RatePanel"));
}

TEST_F(HomeTutorialsTest, TheStagePointerShowsAtItsProgressUntilItsStageIsChosen) {
    EnterHome();
    ASSERT_TRUE(Active("TutorialPointer"));
    auto other = std::make_shared<core::StageRecord>();
    other->number = 1;
    core::EventHub::RaiseStageSelected(other);
    EXPECT_TRUE(Active("TutorialPointer"));
    // A default record is the pointer's own stage, while the record numbered 1 above left the
    // pointer in place.
    core::EventHub::RaiseStageSelected(std::make_shared<core::StageRecord>());
    EXPECT_FALSE(Active("TutorialPointer"));

    GameState::SetProgress(1);
    EnterHome();
    // Progress has moved past the pointer's, so a new visit does not bring it back even before a
    // stage is chosen.
    EXPECT_FALSE(Active("TutorialPointer"));
}

TEST_F(HomeTutorialsTest, TheEarlyStageHintTapsForTheFirstFiveStagesOfTheEarlyGameOnly) {
    const struct {
        int progress;
        int stage;
        bool shown;
    } cases[] = {{0, 0, true}, {3, 4, true}, {3, 5, false}, {5, 2, false}};
    // Both limits are needed. Stages count from 0, so 4 is the fifth and still taps, while 5 does
    // not; at progress 5 the hint is off even for stage 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.progress) + " " + std::to_string(c.stage));
        TearDown();
        SetUp();
        GameState::SetProgress(c.progress);
        EnterHome();
        auto stage = std::make_shared<core::StageRecord>();
        stage->number = c.stage;
        core::EventHub::RaiseStageSelected(stage);
        EXPECT_EQ(GameObject::Find("EarlyStageHintChild") != nullptr, c.shown);
        // A gear tooltip opening removes the hint.
        core::TutorialHub::RaiseActionSignal(0);
        EXPECT_FALSE(GameObject::Find("EarlyStageHintChild"));
    }
}

}  // namespace
}  // namespace fern::ui
