/*
 * Raises the refill timer's events, keeping no state except the time-out flag that
 * RestoreProcessStart lowers.
 */
#include "services/timed_reward_events.h"

namespace fern::services {

void TimedRewardEvents::RaiseOpenRequested(bool open) {
    OpenRequested.Raise(open);
}

void TimedRewardEvents::SetRefillBought() {
    RefillBought.Raise();
}

void TimedRewardEvents::RestoreProcessStart() {
    requestTimedOut = false;
}

}  // namespace fern::services
