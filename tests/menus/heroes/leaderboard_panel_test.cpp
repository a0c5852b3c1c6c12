/*
 * Checks the team score from the heroes' power through the stored total to the leaderboard report,
 * and the box that shows the total and the player's rank. The first test compares the total with a
 * sum over the live heroes, so no power value is fixed here. The rank test fills the board through
 * the social service's configuration before signing in. Frames have to run between the requests
 * and the checks, since the rank is loaded after the box appears.
 */
#include "menus/heroes/leaderboard_panel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/hero_screen_content.h"
#include "core/event_hub.h"
#include "core/game_state.h"
#include "core/hero_saved_value.h"
#include "core/hero_stats.h"
#include "core/hero_type.h"
#include "core/team_score.h"
#include "platform/base/enum_names.h"
#include "platform/services/social.h"
#include "services/leaderboard_service.h"
#include "tests/support/hero_screen_fixture.h"
#include "tests/support/reported_scores.h"

namespace fern::ui {
namespace {

using content::HeroScreenContent;
using core::HeroType;
using services::LeaderboardService;

class TeamScoreTest : public test::HeroScreenTest {
protected:
    // Walks every member of the hero enum and dereferences each hero, so the scene must be loaded
    // first.
    static int SumOfHeroes() {
        int sum = 0;
        for (const auto& kind : platform::EnumNames<HeroType>::members())
            sum += Hero(kind.value)->Stats()->Power();
        return sum;
    }
    static std::vector<std::int64_t> Reports() {
        return test::ReportedScores(LeaderboardService::TeamScoreBoardId);
    }
    static LeaderboardPanel* Box() {
        return Named(HeroScreenContent::teamScoreObject)->GetComponent<LeaderboardPanel>();
    }
};

TEST_F(TeamScoreTest, TheTotalSumsTheFourHeroesAndEveryLoadWithItsFlagReportsIt) {
    EXPECT_EQ(core::TeamScore::GetTotal(), 0);
    EXPECT_TRUE(Reports().empty());
    // The third hero is stored at level 2 with one unspent point, so that there is something to
    // spend after paging to it.
    const core::HeroStats saved(HeroType::Hero3, 0, 0, 0, 0, false);
    saved.SetSaved(core::HeroSavedValue::LevelIndex, 1);
    saved.SetSaved(core::HeroSavedValue::UnspentPoints, 1);
    OpenHeroScreen();
    const int total = SumOfHeroes();
    EXPECT_EQ(core::TeamScore::GetTotal(), total);
    ASSERT_FALSE(Reports().empty());
    // Only the latest report is compared, as earlier ones may have been sent while the total was
    // still building up.
    EXPECT_EQ(Reports().back(), total);

    // A point spent on the third hero recalculates it: one more report, one more point of power.
    for (int page = 0; page < 2; ++page) {
        // Two page turns lead from the first hero to the third; the half second lets one turn
        // finish before the next tap.
        ASSERT_TRUE(Tap(HeroScreenContent::nextHeroButton));
        RunSeconds(0.5f);
    }
    const std::size_t before = Reports().size();
    ASSERT_TRUE(Tap(HeroScreenContent::addPointButtons[0]));
    EXPECT_EQ(core::TeamScore::GetTotal(), total + 1);
    ASSERT_GT(Reports().size(), before);
    EXPECT_EQ(Reports().back(), total + 1);
    EXPECT_EQ(Box()->scoreText->text(), std::to_string(total + 1));
}

TEST_F(TeamScoreTest, TheBoxShowsFromTheFifthStageOnAndLoadsThePlayersRank) {
    struct Case {
        const char* label;
        int progress;
        // Players with a better team score than ours.
        int ahead;
        bool shown;
        const char* rank;
    };
    // The rank is the number of players ahead plus one: 9998 ahead gives 9999, and 9999 ahead
    // gives 10000, which is shown as "9999+".
    const Case cases[] = {
        {"progress 4 hides it", 4, 0, false, ""},
        {"progress 5, rank 1", 5, 0, true, "1"},
        {"rank 9999 is shown", 5, 9998, true, "9999"},
        {"rank 10000 is beyond the shown ranks", 5, 9999, true, "9999+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this the rivals of the previous case would still be on the board and push the
        // rank down.
        platform::Social::config().boardScores.clear();
        for (int i = 0; i < c.ahead; ++i)
            platform::Social::config().boardScores.push_back(
                {std::string(LeaderboardService::TeamScoreBoardId), "G:" + std::to_string(i), 1000000, 0});
        core::GameState::SetProgress(c.progress);
        LoadHome();
        LeaderboardService::Authenticate();
        RunFrames(2);
        // A report while signed in puts our score on the board.
        core::TeamScore::SetValue(HeroType::Hero1, Hero(HeroType::Hero1)->Stats()->Power());
        RunFrames(2);
        LeaderboardPanel* box = Box();
        ASSERT_NE(box, nullptr);
        // Taken before the view is toggled, because showing the box moves it to the start of its
        // slide.
        const float home = box->transform()->position().x;
        core::EventHub::RaiseTeamViewToggled(true);
        EXPECT_EQ(box->gameObject()->activeSelf(), c.shown);
        // A hidden box neither slides nor shows a rank, so the remaining checks do not apply.
        if (!c.shown) continue;
        EXPECT_EQ(box->transform()->position().x, home - LeaderboardPanel::slideFrom);
        EXPECT_TRUE(box->loadingObject->activeSelf());
        EXPECT_FALSE(box->rankText->gameObject()->activeSelf());
        // Half a second covers both the slide back to its place and the arrival of the rank.
        RunSeconds(0.5f);
        EXPECT_EQ(box->transform()->position().x, home);
        EXPECT_FALSE(box->loadingObject->activeSelf());
        EXPECT_TRUE(box->rankText->gameObject()->activeSelf());
        EXPECT_EQ(box->rankText->text(), c.rank);
    }
}

TEST_F(TeamScoreTest, AChangeWhileTheBoxIsOffShowsOnlyAfterTheNextChange) {
    LoadHome();
    LeaderboardPanel* box = Box();
    box->gameObject()->SetActive(false);
    core::TeamScore::SetValue(HeroType::Hero2, 500);
    // Switching the box on does not bring its text up to date; it takes another change, here from
    // 500 to 501, to write the current total.
    box->gameObject()->SetActive(true);
    EXPECT_NE(box->scoreText->text(), std::to_string(core::TeamScore::GetTotal()));
    core::TeamScore::SetValue(HeroType::Hero2, 501);
    EXPECT_EQ(box->scoreText->text(), std::to_string(core::TeamScore::GetTotal()));
}

}  // namespace
}  // namespace fern::ui
