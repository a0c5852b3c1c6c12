#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/services/social.h"

namespace fern::test {

// The scores reported to one leaderboard so far, in the order they were sent.
inline std::vector<std::int64_t> ReportedScores(std::string_view leaderboardId) {
    std::vector<std::int64_t> scores;
    for (const platform::Social::Request& request : platform::Social::requests())
        if (request.kind == platform::Social::RequestKind::ReportScore &&
            request.leaderboardId == leaderboardId)
            scores.push_back(request.score);
    return scores;
}

}  // namespace fern::test
