#pragma once

#include "platform/behaviour.h"
#include "platform/ui_event.h"

namespace fern::platform {

// The sprite kit's touch button, driven by the pointer messages of the collider on its object:
// OnDown when pressed; on release, OnUp and then OnClick when the pointer is still over it, and OnRelease in
// every case. "Still over it" is what the collider's exit and enter messages said last: the pointer has not
// left since the press, or has come back.
class Tk2dUIItem : public Behaviour {
public:
    UiEvent<> OnDown;
    UiEvent<> OnUp;
    UiEvent<> OnClick;
    UiEvent<> OnRelease;

    bool isPressed() const { return pressed_; }

    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnDisable() override;

private:
    bool pressed_ = false;
    bool over_ = false;
};

}  // namespace fern::platform
