/*
 * Adds up frame time from the moment it is enabled and reports a time-out once the limit is
 * reached. Closing deactivates the object, so the next activation starts a new count through
 * OnEnable.
 */
#include "widgets/blink_toggle.h"

#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/time/time.h"
#include "services/timed_reward_events.h"

namespace fern::ui {

void BlinkToggle::OnEnable() {
    if (timeoutObject) timeoutObject->SetActive(false);
    elapsed = 0.0f;
    timedOut_ = false;
}

void BlinkToggle::Update() {
    if (timedOut_) return;
    elapsed += platform::Time::deltaTime();
    if (elapsed < timeoutSeconds) return;
    // Set at the first crossing, so later updates return early and the report is made once per
    // showing.
    timedOut_ = true;
    if (timeoutObject) timeoutObject->SetActive(true);
    services::TimedRewardEvents::requestTimedOut = true;
}

void BlinkToggle::Close() {
    gameObject()->SetActive(false);
}

void BlinkToggle::RegisterMethods(platform::MethodTable& table) {
    table.Method("Close", &BlinkToggle::Close);
}

}  // namespace fern::ui
