/*
 * Imitates sign-in, score reports and leaderboard loads over one shared state. Calls record a
 * request and, except for the leaderboard screen, post their answer to the service queue; the
 * posted step changes the state first and then runs the callback. Reports and loads need a user
 * whose sign-in has already been delivered, so asking right after Authenticate in the same step
 * fails. Reported scores are kept apart from the configured board scores and merged when a board
 * is loaded.
 */
#include "platform/services/social.h"

#include <algorithm>
#include <utility>

#include "platform/base/log.h"
#include "platform/services/services.h"
#include "platform/services/stand_in_state.h"

namespace fern::platform {

namespace {

struct Best {
    std::string leaderboardId;
    int64_t value;
};

struct SocialState {
    Social::Config config;
    std::vector<Social::Request> requests;
    LocalUser localUser;
    // The local user's best reported score per board, in first-report order.
    std::vector<Best> reported;
};

constexpr auto SocialCurrent = StandInState<SocialState>;

// Keeps one entry per board, and a lower score leaves it unchanged: reports of 40, 70 and 50 leave
// 70.
void KeepBest(const std::string& leaderboardId, int64_t value) {
    for (Best& best : SocialCurrent().reported) {
        if (best.leaderboardId == leaderboardId) {
            best.value = std::max(best.value, value);
            return;
        }
    }
    SocialCurrent().reported.push_back({leaderboardId, value});
}

// The board as the server ranks it: best first; on equal scores the earlier entry ranks higher, and the
// local user's entry counts as the latest.
std::vector<Score> RankedBoard(const std::string& leaderboardId) {
    const SocialState& state = SocialCurrent();
    std::vector<Score> board;
    // Starts empty instead of at 0, so a negative score survives as the best when it is the only
    // one.
    std::optional<int64_t> localBest;
    for (const Score& score : state.config.boardScores) {
        if (score.leaderboardID != leaderboardId) continue;
        // Configured scores under the local user's id are folded into one best value here, so the
        // user appears on the board once at most.
        if (score.userID == state.localUser.id)
            localBest = std::max(localBest.value_or(score.value), score.value);
        else
            board.push_back(score);
    }
    for (const Best& best : state.reported)
        if (best.leaderboardId == leaderboardId)
            localBest = std::max(localBest.value_or(best.value), best.value);
    if (localBest) board.push_back({leaderboardId, state.localUser.id, *localBest, 0});
    // The stable sort keeps equal scores in insertion order, and the local entry was added last.
    // Others at 50 and 40 with a local 50 give ranks 1, 3 and 2 respectively; equal scores do not
    // share a rank.
    std::stable_sort(board.begin(), board.end(),
                     [](const Score& a, const Score& b) { return a.value > b.value; });
    for (std::size_t i = 0; i < board.size(); ++i)
        board[i].rank = static_cast<int>(i + 1);
    return board;
}

}  // namespace

// Passes shared ownership of the board on to the posted answer. This needs a board already held by
// a shared_ptr, as CreateLeaderboard makes it.
void Leaderboard::LoadScores(std::function<void(bool)> callback) {
    Social::Load(shared_from_this(), std::move(callback));
}

const LocalUser& Social::localUser() {
    return SocialCurrent().localUser;
}

void Social::Authenticate(std::function<void(bool)> callback) {
    SocialState& state = SocialCurrent();
    state.requests.push_back({.kind = RequestKind::Authenticate});
    // Success is fixed when the call is made, while the user's id and name are read from the
    // settings at delivery.
    Services::Post([works = state.config.signInSucceeds, callback = std::move(callback)] {
        SocialState& now = SocialCurrent();
        if (works) {
            now.localUser = {true, now.config.userId, now.config.userName};
            Log::Info("Game Center: signed in");
        } else {
            Log::Warning("Game Center: sign-in failed");
        }
        if (callback) callback(works);
    });
}

void Social::ReportScore(int64_t score, std::string_view leaderboardId, std::function<void(bool)> callback) {
    SocialState& state = SocialCurrent();
    state.requests.push_back(
        {.kind = RequestKind::ReportScore, .leaderboardId = std::string(leaderboardId), .score = score});
    // Decided now, not at delivery: a sign-in or connection change after this call does not alter
    // the outcome.
    const bool works = state.localUser.authenticated && state.config.online && !leaderboardId.empty();
    if (leaderboardId.empty()) Log::Warning("Game Center: score report without a leaderboard id");
    Services::Post([works, score, id = std::string(leaderboardId), callback = std::move(callback)] {
        // Stored before the callback, so a load answered later already includes the score.
        if (works) KeepBest(id, score);
        if (callback) callback(works);
    });
}

void Social::ShowLeaderboardUI(std::string_view leaderboardId) {
    SocialState& state = SocialCurrent();
    const bool shown = state.localUser.authenticated;
    state.requests.push_back({.kind = RequestKind::ShowLeaderboardUI,
                              .leaderboardId = std::string(leaderboardId),
                              .shown = shown});
    if (shown)
        Log::Info("Game Center: leaderboard screen shown");
    else
        Log::Warning("Game Center: leaderboard screen asked for without a signed-in player");
}

std::shared_ptr<Leaderboard> Social::CreateLeaderboard() {
    return std::make_shared<Leaderboard>(Leaderboard::Token{});
}

void Social::Load(std::shared_ptr<Leaderboard> board, std::function<void(bool)> callback) {
    SocialState& state = SocialCurrent();
    state.requests.push_back({.kind = RequestKind::LoadScores, .leaderboardId = board->id});
    const bool works = state.localUser.authenticated && state.config.online && !board->id.empty();
    if (board->id.empty()) Log::Warning("Game Center: score load without a leaderboard id");
    board->loading_ = true;
    // The id is copied, so changing the board's id while the load runs does not redirect it. The
    // captured pointer keeps the board alive until the answer has run.
    Services::Post([works, id = board->id, board, callback = std::move(callback)] {
        board->loading_ = false;
        // Cleared on failure too, so a failed reload does not leave the previous scores behind.
        board->scores_.clear();
        board->localUserScore_.reset();
        if (works) {
            board->scores_ = RankedBoard(id);
            for (const Score& score : board->scores_)
                if (score.userID == SocialCurrent().localUser.id) board->localUserScore_ = score;
        }
        if (callback) callback(works);
    });
}

Social::Config& Social::config() {
    return SocialCurrent().config;
}

const std::vector<Social::Request>& Social::requests() {
    return SocialCurrent().requests;
}

}  // namespace fern::platform
