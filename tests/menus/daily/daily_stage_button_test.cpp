/*
 * Checks that a daily stage is entered when an attempt is left and the Gems cover its price, and
 * that a refusal spends neither. The tests seed the saved attempts and Gems, build the canvas and
 * then open the refill timer, since the button sits inside that panel. What happened is read from
 * the store, the active scene and the notices the listener recorded.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/daily_panels_content.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/save_store.h"
#include "menus/daily/daily_stage_button.h"
#include "platform/canvas/text.h"
#include "platform/objects/game_object.h"
#include "platform/objects/scene_manager.h"
#include "platform/persistence/player_prefs.h"
#include "tests/menus/daily/daily_panels_fixture.h"

namespace fern::ui {
namespace {

constexpr std::string_view kButton = "DailyStage12";
// Stage 12's price in the shipped stage table.
constexpr int kPrice = 2;

class DailyStageButtonTest : public test::DailyPanelsTest {
protected:
    static DailyStageButton* Button() { return Find(kButton)->GetComponent<DailyStageButton>(); }
    // ChangeGems takes a difference, so the wanted total is reached from the current one: going
    // from 50 to 1 passes -49.
    static void SetGems(int gems) { core::SaveStore::ChangeGems(gems - core::SaveStore::GetGems(), 0); }
    // As a later launch finds them: the first three set long ago, some spent.
    static void StoreAttempts(int left) {
        // Without this mark the button's first start would count as the very first one and replace
        // the stored number with three.
        platform::PlayerPrefs::SetInt(core::Keys::AttemptsSet(kButton), 1);
        platform::PlayerPrefs::SetInt(core::Keys::Attempts(kButton), left);
    }
};

TEST_F(DailyStageButtonTest, TheFirstStartSetsThreeAttemptsOnceAndTheTextAndMarkFollowTheStore) {
    Build();
    ASSERT_TRUE(OpenTimerAt(kStart));
    EXPECT_EQ(core::SaveStore::GetAttempts(kButton), 3);
    EXPECT_EQ(Button()->attemptsText->text(), "3");
    EXPECT_FALSE(Button()->exhaustedObject->activeSelf());
    StoreAttempts(0);
    // The count was written straight to the preferences, so the button has to read it again before
    // its text and mark can agree.
    Button()->Refresh();
    EXPECT_EQ(Button()->attemptsText->text(), "0");
    EXPECT_TRUE(Button()->exhaustedObject->activeSelf());
}

TEST_F(DailyStageButtonTest, AnEntryNeedsAnAttemptAndThePriceAndSpendsBothOnceTheBattleIsAskedFor) {
    struct Case {
        const char* label;
        int attempts;
        int gems;
        bool enters;
    };
    const Case cases[] = {
        {"no attempt left: refused though Gems are plenty", 0, 50, false},
        {"a Gem short: the Gems-short notice", 3, kPrice - 1, false},
        {"exactly the price: entered, nothing left", 1, kPrice, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        StoreAttempts(c.attempts);
        SetGems(c.gems);
        // Known values from before the tap: an entry must change the index to 12 but keep the
        // level at 2.
        core::GameState::currentStage->level = 2;
        core::GameState::stageIndex = 0;
        // The listener outlives the canvas, so notices from the case before would still be in the
        // list.
        signals->notices.clear();
        Build();
        ASSERT_TRUE(OpenTimerAt(kStart));
        EXPECT_EQ(Button()->exhaustedObject->activeSelf(), c.attempts == 0);
        ASSERT_TRUE(Tap(kButton));
        RunFrames(2);
        EXPECT_EQ(platform::SceneManager::GetActiveSceneName() == core::Keys::loadingSceneName, c.enters);
        EXPECT_EQ(core::SaveStore::GetGems(), c.enters ? c.gems - kPrice : c.gems);
        EXPECT_EQ(core::SaveStore::GetAttempts(kButton), c.enters ? c.attempts - 1 : c.attempts);
        EXPECT_EQ(core::GameState::stageIndex, c.enters ? 12 : 0);
        if (c.enters) {
            EXPECT_EQ(core::GameState::currentStage->number, 12);
            EXPECT_EQ(core::GameState::currentStage->level, 2) << "the tier chosen on the map";
            EXPECT_FALSE(core::GameState::currentStage->onMap);
        }
        // Having no attempt refuses without a notice, even with 50 Gems; the notice belongs to the
        // case with attempts left and too few Gems.
        const bool gemsShort = !c.enters && c.attempts > 0;
        ASSERT_EQ(signals->notices.size(), gemsShort ? 1u : 0u);
        if (gemsShort) {
            EXPECT_EQ(signals->notices[0], core::NoticeKind::GemsShort);
        }
        // The entering case comes last and has moved on to the loading scene, so the canvas is
        // cleared after refusals alone.
        if (!c.enters) {
            platform::Destroy(Find("Canvas"));
            services::TimedRewardEvents::RaiseOpenRequested(false);
            Step();
        }
    }
}

}  // namespace
}  // namespace fern::ui
