/*
 * Finds its members by searching for toggles on each call instead of keeping a list, and switches
 * them through their own setters, so each change passes back through Toggle::Set and its group
 * check.
 */
#include "platform/canvas/toggle_group.h"

#include "platform/canvas/toggle.h"
#include "platform/objects/engine.h"

namespace fern::platform {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> members;
    for (Toggle* toggle : FindObjectsOfType<Toggle>())
        if (toggle->group() == this && toggle->isActiveAndEnabled()) members.push_back(toggle);
    return members;
}

bool ToggleGroup::AnyTogglesOn() const {
    for (const Toggle* toggle : Toggles())
        if (toggle->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* toggle : Toggles())
        if (toggle->isOn()) on.push_back(toggle);
    return on;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // Toggle calls this with itself already on, so AnyTogglesOn holds and the others can go off
    // even when all off is not allowed.
    for (Toggle* other : Toggles()) {
        if (other == toggle) continue;
        if (notify) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff_;
    // Otherwise the last toggle still on would switch itself back on in Toggle::Set.
    allowSwitchOff_ = true;
    for (Toggle* toggle : Toggles()) {
        if (notify) {
            toggle->SetIsOn(false);
        } else {
            toggle->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff_ = allowed;
}

}  // namespace fern::platform
