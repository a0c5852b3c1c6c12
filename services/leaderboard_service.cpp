/*
 * Forwards sign-in, score reports and the leaderboard screen to Social, keeping just the sign-in
 * callback as state.
 */
#include "services/leaderboard_service.h"

#include <cstdint>

#include "platform/services/social.h"

namespace fern::services {

using platform::Social;

void LeaderboardService::Authenticate() {
    if (Social::localUser().authenticated) return;
    // An empty callback means the first sign-in; a later attempt passes the same one again.
    if (!authCallback) authCallback = &LeaderboardService::OnAuthenticated;
    Social::Authenticate(authCallback);
}

void LeaderboardService::ReportScore1(int score) {
    Social::ReportScore(static_cast<std::int64_t>(score), BestLevelBoardId);
}

void LeaderboardService::ReportScore2(int score) {
    Social::ReportScore(static_cast<std::int64_t>(score), TeamScoreBoardId);
}

void LeaderboardService::ShowBoard() {
    Social::ShowLeaderboardUI();
}

void LeaderboardService::OnAuthenticated(bool /*success*/) {}

void LeaderboardService::RestoreProcessStart() {
    // Emptied so that the next sign-in makes it anew.
    authCallback = {};
}

}  // namespace fern::services
