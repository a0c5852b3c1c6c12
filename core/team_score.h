#pragma once

#include "core/hero_type.h"
#include "platform/base/event.h"
#include "platform/base/statics.h"

namespace fern::core {

// One score per hero kind, in memory for the process; their sum is the team score on the second
// leaderboard. Every hand-in reports the whole total at once.
struct TeamScore {
    inline static platform::Event<> Changed;
    // The last score handed in for hero kinds 1 to 4.
    inline static int heroScore1 = 0;
    inline static int heroScore2 = 0;
    inline static int heroScore3 = 0;
    inline static int heroScore4 = 0;

    // Stores the score of that hero kind (a kind that is no member stores nothing, with a log line), then
    // reports the total and announces it.
    static void SetValue(HeroType kind, int value);
    static int GetTotal();
    // Announces the change, then logs the total.
    static void RaiseChanged();

private:
    static void RestoreProcessStart();
    inline static const bool registered = platform::Statics::Register(&RestoreProcessStart);
};

}  // namespace fern::core
