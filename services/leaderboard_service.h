#pragma once

#include <functional>
#include <string_view>

#include "platform/base/statics.h"

namespace fern::services {

// Game Center sign-in, the two leaderboards (best hero level, team score) and the leaderboard screen.
// Everything is fire-and-forget: outcomes are ignored and nothing is retried.
struct LeaderboardService {
    static constexpr std::string_view BestLevelBoardId = "com.fernhollow.best_hero_level";
    static constexpr std::string_view TeamScoreBoardId = "com.fernhollow.team_score";

    // Signs the local user in unless already signed in.
    static void Authenticate();
    // The best hero level.
    static void ReportScore1(int score);
    // The team score total.
    static void ReportScore2(int score);
    static void ShowBoard();

    // The sign-in callback; the outcome is of no interest.
    static void OnAuthenticated(bool success);

private:
    // Made on the first sign-in and reused.
    inline static std::function<void(bool)> authCallback;
    static void RestoreProcessStart();
    inline static const bool registered = platform::Statics::Register(&RestoreProcessStart);
};

}  // namespace fern::services
