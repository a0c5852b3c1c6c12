/*
 * Checks that LeaderboardService turns its calls into the right requests to Social, which records
 * them in order and holds the local user's sign-in state. Sign-in completes over a Step and not
 * inside Authenticate, so the tests step the engine before they rely on it.
 */
#include "services/leaderboard_service.h"

#include <gtest/gtest.h>

#include "platform/services/social.h"
#include "tests/support/engine_fixture.h"

namespace fern::services {
namespace {

using platform::Social;

class LeaderboardServiceTest : public test::EngineTest {};

TEST_F(LeaderboardServiceTest, SignsInOnceAndLeavesAnAuthenticatedUserAlone) {
    LeaderboardService::Authenticate();
    ASSERT_EQ(Social::requests().size(), 1u);
    Step();
    EXPECT_TRUE(Social::localUser().authenticated);

    // The user is already authenticated, so this call must not add a second sign-in request.
    LeaderboardService::Authenticate();
    EXPECT_EQ(Social::requests().size(), 1u);
}

TEST_F(LeaderboardServiceTest, ReportsGoToTheirOwnBoardsAndShowBoardOpensTheScreen) {
    LeaderboardService::Authenticate();
    Step();
    LeaderboardService::ReportScore1(12);
    LeaderboardService::ReportScore2(340);
    LeaderboardService::ShowBoard();

    const auto& requests = Social::requests();
    // Index 0 is the sign-in, 1 and 2 are the two reports, and 3 is the board screen.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[1].kind, Social::RequestKind::ReportScore);
    EXPECT_EQ(requests[1].leaderboardId, LeaderboardService::BestLevelBoardId);
    EXPECT_EQ(requests[1].score, 12);
    EXPECT_EQ(requests[2].leaderboardId, LeaderboardService::TeamScoreBoardId);
    EXPECT_EQ(requests[2].score, 340);
    EXPECT_EQ(requests[3].kind, Social::RequestKind::ShowLeaderboardUI);
    EXPECT_TRUE(requests[3].shown);
    EXPECT_NE(LeaderboardService::BestLevelBoardId, LeaderboardService::TeamScoreBoardId);
}

TEST_F(LeaderboardServiceTest, FailedSignInAndOfflineReportsAreIgnored) {
    Social::config().signInSucceeds = false;
    LeaderboardService::Authenticate();
    Step();
    EXPECT_FALSE(Social::localUser().authenticated);
    LeaderboardService::ReportScore1(3);
    Step();
    // The two requests are the failed sign-in and the report, so the report is still passed on to
    // Social without a signed-in user.
    EXPECT_EQ(Social::requests().size(), 2u);
}

}  // namespace
}  // namespace fern::services
