/*
 * Keeps the latest score per hero kind and derives the total on demand instead of storing it.
 * SetValue updates one score, reports the total to the leaderboard, then raises Changed, so
 * listeners already see the new score.
 */
#include "core/team_score.h"

#include <cstdint>
#include <string>

#include "core/hero_type.h"
#include "core/int32.h"
#include "platform/base/log.h"
#include "services/leaderboard_service.h"

namespace fern::core {

void TeamScore::SetValue(HeroType kind, int value) {
    switch (kind) {
        case HeroType::Hero1:
            heroScore1 = value;
            break;
        case HeroType::Hero2:
            heroScore2 = value;
            break;
        case HeroType::Hero3:
            heroScore3 = value;
            break;
        case HeroType::Hero4:
            heroScore4 = value;
            break;
        default:
            // An unknown kind leaves the scores alone, yet the unchanged total is still reported
            // and announced below.
            platform::Log::Warning("TeamScore: no hero kind " + std::to_string(static_cast<int>(kind)) +
                                   "; score " + std::to_string(value) + " not kept");
            break;
    }
    services::LeaderboardService::ReportScore2(GetTotal());
    RaiseChanged();
}

int TeamScore::GetTotal() {
    // Widening the first operand makes the whole sum 64-bit: two scores of 2,000,000,000 reach
    // 4,000,000,000 without overflowing before the narrowing.
    return core::WrapToInt32(static_cast<std::int64_t>(heroScore1) + heroScore2 + heroScore3 + heroScore4);
}

void TeamScore::RaiseChanged() {
    Changed.Raise();
    platform::Log::Info("Team score: " + std::to_string(GetTotal()));
}

void TeamScore::RestoreProcessStart() {
    heroScore1 = 0;
    heroScore2 = 0;
    heroScore3 = 0;
    heroScore4 = 0;
}

}  // namespace fern::core
