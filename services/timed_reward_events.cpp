#include "services/timed_reward_events.h"

namespace fern::services {

void TimedRewardEvents::RaiseOpenRequested(bool open) {
    OpenRequested.Raise(open);
}

}  // namespace fern::services
