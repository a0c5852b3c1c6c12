#pragma once

#include "platform/base/event.h"

namespace fern::services {

// The signals of the daily refill timer: the main menu's button asks it to open (true) or close (false).
struct TimedRewardEvents {
    inline static platform::Event<bool> OpenRequested;

    static void RaiseOpenRequested(bool open);
};

}  // namespace fern::services
