/*
 * Raises OpenRequested with the caller's flag unchanged and keeps no state.
 */
#include "services/daily_reward_events.h"

namespace fern::services {

void DailyRewardEvents::RaiseOpenRequested(bool open) {
    OpenRequested.Raise(open);
}

}  // namespace fern::services
