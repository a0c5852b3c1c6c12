#include "platform/services/social.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace fern::platform {
namespace {

constexpr std::string_view Board = "team.score";

class SocialTest : public test::EngineTest {
protected:
    // The ASSERT ends only this helper, not the calling test, which would go on after a failed
    // sign-in.
    void SignIn() {
        Social::Authenticate({});
        Step();
        ASSERT_TRUE(Social::localUser().authenticated);
    }
};

TEST_F(SocialTest, SignInAnswersAtTheNextFrameAsConfigured) {
    for (const bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds);
        RestartEngine();
        Social::config().signInSucceeds = succeeds;
        Social::config().userId = "G:42";
        Social::config().userName = "Rowan";
        std::optional<bool> answer;
        Social::Authenticate([&](bool ok) { answer = ok; });
        EXPECT_FALSE(answer.has_value());
        EXPECT_FALSE(Social::localUser().authenticated);
        Step();
        EXPECT_EQ(answer, succeeds);
        EXPECT_EQ(Social::localUser().authenticated, succeeds);
        // After a failed sign-in the id and name stay empty, although both were configured.
        EXPECT_EQ(Social::localUser().id, succeeds ? "G:42" : "");
        EXPECT_EQ(Social::localUser().userName, succeeds ? "Rowan" : "");
        EXPECT_EQ(Social::requests().at(0).kind, Social::RequestKind::Authenticate);
    }
}

TEST_F(SocialTest, ScoresCountOnlyFromASignedInPlayerWhileOnline) {
    std::vector<bool> answers;
    auto record = [&](bool ok) { answers.push_back(ok); };
    // Three reports meet three states: 10 is sent before sign-in, 20 while offline and 30 while
    // signed in and online. Only the last is accepted.
    Social::ReportScore(10, Board, record);
    Step();
    SignIn();
    Social::config().online = false;
    Social::ReportScore(20, Board, record);
    Step();
    Social::config().online = true;
    Social::ReportScore(30, Board, record);
    // Two answers are in from the earlier Steps, and a third at this point would mean that
    // ReportScore answered at once.
    EXPECT_EQ(answers.size(), 2u) << "answered inside the call";
    Step();
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));

    auto board = Social::CreateLeaderboard();
    board->id = Board;
    board->LoadScores({});
    Step();
    ASSERT_TRUE(board->localUserScore().has_value());
    EXPECT_EQ(board->localUserScore()->value, 30);
    const auto& reports = Social::requests();
    EXPECT_EQ(reports[0].kind, Social::RequestKind::ReportScore);
    EXPECT_EQ(reports[0].score, 10);
    EXPECT_EQ(reports[0].leaderboardId, Board);
}

TEST_F(SocialTest, LoadedBoardRanksThePlayersBestAmongTheOthers) {
    // The row with 350 counts as the signed-in player's own earlier score. Reports of 200 and 300
    // do not beat it, so the board reads 500, 350, 300 and the player has rank 2. The 999 belongs
    // to another board and is left out.
    Social::config().boardScores = {{"team.score", "G:a", 500, 0},
                                    {"team.score", "G:b", 300, 0},
                                    {"team.score", "G:1000000001", 350, 0},
                                    {"other.board", "G:c", 999, 0}};
    SignIn();
    Social::ReportScore(200, Board);
    Social::ReportScore(300, Board);
    Step();

    auto board = Social::CreateLeaderboard();
    board->id = Board;
    std::optional<bool> answer;
    // The callback holds its own reference to the board, as game code may do.
    board->LoadScores([&, keep = board](bool ok) { answer = ok; });
    EXPECT_TRUE(board->loading());
    Step();
    EXPECT_FALSE(board->loading());
    EXPECT_EQ(answer, true);
    ASSERT_EQ(board->scores().size(), 3u);
    EXPECT_EQ(board->scores()[0].userID, "G:a");
    EXPECT_EQ(board->scores()[1].value, 350) << "the earlier best beats a lower report";
    EXPECT_EQ(board->scores()[1].rank, 2);
    ASSERT_TRUE(board->localUserScore().has_value());
    EXPECT_EQ(board->localUserScore()->rank, 2);
}

TEST_F(SocialTest, RankFollowsTheOthersAheadOfThePlayer) {
    // The others score from 1000 to 10999, all above the player's 5, so 10000 are ahead and the
    // rank is 10001.
    for (int i = 0; i < 10000; ++i)
        Social::config().boardScores.push_back({"team.score", "G:p" + std::to_string(i), 1000 + i, 0});
    SignIn();
    Social::ReportScore(5, Board);
    Step();
    auto board = Social::CreateLeaderboard();
    board->id = Board;
    board->LoadScores({});
    Step();
    EXPECT_EQ(board->localUserScore()->rank, 10001);
}

TEST_F(SocialTest, LoadFailsWithoutSignInAndLeavesNoScore) {
    auto board = Social::CreateLeaderboard();
    board->id = Board;
    std::optional<bool> answer;
    // The callback still comes when the load fails, so a caller waiting for it is not left
    // hanging.
    board->LoadScores([&](bool ok) { answer = ok; });
    Step();
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(board->localUserScore().has_value());
    EXPECT_TRUE(board->scores().empty());
}

TEST_F(SocialTest, BoardKeptOnlyByItsLoadStillGetsItsScores) {
    SignIn();
    Social::ReportScore(7, Board);
    Step();
    std::optional<int64_t> seen;
    {
        auto board = Social::CreateLeaderboard();
        board->id = Board;
        // The callback holds only a weak reference, so it cannot be what keeps the board alive.
        // The local pointer ends with this block, and lock() gives a board in the next frame only
        // if the pending load owns one.
        std::weak_ptr<Leaderboard> weak = board;
        board->LoadScores([&seen, weak](bool) { seen = weak.lock()->localUserScore()->value; });
    }
    Step();
    EXPECT_EQ(seen, 7);
}

TEST_F(SocialTest, LeaderboardScreenOpensOnlyForASignedInPlayer) {
    Social::ShowLeaderboardUI();
    SignIn();
    Social::ShowLeaderboardUI(Board);
    const auto& requests = Social::requests();
    // Two attempts to open the screen with the sign-in between them, so the refused one is entry 0
    // and the shown one entry 2.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_FALSE(requests[0].shown);
    EXPECT_TRUE(requests[2].shown);
    EXPECT_EQ(requests[2].leaderboardId, Board);
}

}  // namespace
}  // namespace fern::platform
