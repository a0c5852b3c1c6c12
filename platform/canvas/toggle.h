#pragma once

#include "platform/canvas/selectable.h"
#include "platform/canvas/ui_event.h"
#include "platform/objects/ref.h"

namespace fern::platform {

class ToggleGroup;

// An on/off switch: a click flips it while it can be used. Every set that changes the state calls the
// change listeners with the new state. In a group (active and enabled, with the toggle itself), turning one
// on turns the group's others off; a group that does not allow all off keeps its last toggle on, and still
// reports it as on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const { return group_.get(); }
    // Joining a group while on turns the group's others off.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

private:
    void Set(bool on, bool notify);

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

}  // namespace fern::platform
