/*
 * Flips a state and lets an active group settle it first: Set stores the state, consults the
 * group, then tells its own listeners the outcome.
 */
#include "platform/canvas/toggle.h"

#include "platform/canvas/toggle_group.h"

namespace fern::platform {

void Toggle::SetGroup(ToggleGroup* group) {
    group_ = group;
    if (group && isOn_ && isActiveAndEnabled()) group->NotifyToggleOn(this);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsUsable()) return;
    SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    isOn_ = on;
    ToggleGroup* group = group_.get();
    if (group && group->isActiveAndEnabled() && isActiveAndEnabled()) {
        // When turning off, this toggle already counts as off, so AnyTogglesOn can find only
        // others.
        if (isOn_ || (!group->AnyTogglesOn() && !group->allowSwitchOff())) {
            isOn_ = true;
            group->NotifyToggleOn(this, notify);
        }
    }
    if (notify) onValueChanged.Invoke(isOn_);
}

}  // namespace fern::platform
