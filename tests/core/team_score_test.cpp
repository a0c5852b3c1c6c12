/*
 * Checks that handing in a hero's score replaces that hero's earlier one, then reports the new
 * total to the leaderboard and raises a change signal. The tests read the reports back from the
 * board and compare them with what a listener heard. They also cover kinds outside the enum and
 * how long the scores live.
 */
#include "core/team_score.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "content/content_registry.h"
#include "core/hero_type.h"
#include "services/leaderboard_service.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/reported_scores.h"

namespace fern::core {
namespace {

using services::LeaderboardService;

class TeamScoreTest : public test::EngineTest {
protected:
    static std::vector<std::int64_t> TeamReports() {
        return test::ReportedScores(LeaderboardService::TeamScoreBoardId);
    }
};

// Reads the total inside the callback, which proves that the score is updated before the signal is
// raised. The list is static and outlives a test, so it is cleared before use.
struct ChangeHeard {
    inline static std::vector<int> totals;
    static void On() { totals.push_back(TeamScore::GetTotal()); }
};

TEST_F(TeamScoreTest, EveryHandInReportsAndAnnouncesTheWholeTotal) {
    EXPECT_EQ(TeamScore::GetTotal(), 0);
    EXPECT_TRUE(TeamReports().empty());
    ChangeHeard::totals.clear();
    TeamScore::Changed.Add(&ChangeHeard::On);

    TeamScore::SetValue(HeroType::Hero1, 40);
    TeamScore::SetValue(HeroType::Hero3, 25);
    TeamScore::SetValue(HeroType::Hero3, 25);
    // Replaces 40 with 10, giving 10 + 25 = 35. The repeated 25 before it changes nothing yet is
    // still reported.
    TeamScore::SetValue(HeroType::Hero1, 10);

    TeamScore::Changed.Remove(&ChangeHeard::On);
    EXPECT_EQ(TeamReports(), (std::vector<std::int64_t>{40, 65, 65, 35}));
    EXPECT_EQ(ChangeHeard::totals, (std::vector<int>{40, 65, 65, 35}));
    EXPECT_TRUE(log().Contains("35"));
}

TEST_F(TeamScoreTest, UnknownHeroKindKeepsTheScoresButStillReports) {
    TeamScore::SetValue(HeroType::Hero2, 30);
    for (int kind : {0, 5, -1}) {
        SCOPED_TRACE(kind);
        log().Clear();
        // A kind that is no member, as a cast from a stored number makes it.
        TeamScore::SetValue(static_cast<HeroType>(kind), 999);
        EXPECT_EQ(TeamScore::GetTotal(), 30);
        EXPECT_TRUE(log().Contains("no hero kind " + std::to_string(kind)));
    }
    // One report comes from the valid score and three from the unknown kinds, each repeating the
    // unchanged total.
    EXPECT_EQ(TeamReports(), (std::vector<std::int64_t>{30, 30, 30, 30}));
}

TEST_F(TeamScoreTest, ScoresOutliveSceneChangesButNotTheProcess) {
    TeamScore::SetValue(HeroType::Hero4, 12);
    ASSERT_TRUE(engine().LoadScene(content::ContentRegistry::FirstScene()));
    Step();
    EXPECT_EQ(TeamScore::heroScore4, 12);
    // The score is held in memory only, so a restart brings the total back to 0.
    RestartEngine();
    EXPECT_EQ(TeamScore::GetTotal(), 0);
}

}  // namespace
}  // namespace fern::core
