#pragma once

#include "platform/base/event.h"
#include "platform/base/statics.h"

namespace fern::services {

// The signals of the daily refill timer: the main menu's button asks it to open (true) or close (false), and
// a bought refill gives every daily stage button its attempts back.
struct TimedRewardEvents {
    inline static platform::Event<bool> OpenRequested;
    inline static platform::Event<> RefillBought;
    // Set by the waiting indicator once the server time is late; the answer that comes after it is ignored.
    inline static bool requestTimedOut = false;

    static void RaiseOpenRequested(bool open);
    static void SetRefillBought();

    static void RestoreProcessStart();
    inline static const bool registered = platform::Statics::Register(&RestoreProcessStart);
};

}  // namespace fern::services
