#pragma once

#include <vector>

#include "platform/objects/behaviour.h"

namespace fern::platform {

class Toggle;

// Keeps at most one of its toggles on. Its toggles are the active, enabled toggles that name it as their
// group, in scene order.
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    std::vector<Toggle*> Toggles() const;
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Turns the others off.
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    void SetAllTogglesOff(bool notify = true);

private:
    bool allowSwitchOff_ = false;
};

}  // namespace fern::platform
