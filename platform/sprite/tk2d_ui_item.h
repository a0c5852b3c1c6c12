#pragma once

#include "platform/canvas/ui_event.h"
#include "platform/objects/behaviour.h"

namespace fern::platform {

// The sprite kit's touch button, driven by the pointer messages of the collider on its object:
// OnDown when pressed; on release, OnUp and then OnClick when the release is over it (the engine's
// up-as-button message, judged at the release point), and OnRelease in every case.
class Tk2dUIItem : public Behaviour {
public:
    UiEvent<> OnDown;
    UiEvent<> OnUp;
    UiEvent<> OnClick;
    UiEvent<> OnRelease;

    bool isPressed() const { return pressed_; }

    void OnMouseDown() override;
    void OnMouseUpAsButton() override;
    void OnMouseUp() override;
    void OnDisable() override;

private:
    bool pressed_ = false;
    bool releasedOver_ = false;
};

}  // namespace fern::platform
