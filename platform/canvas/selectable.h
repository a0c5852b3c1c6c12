#pragma once

#include "platform/canvas/pointer_handlers.h"
#include "platform/objects/behaviour.h"

namespace fern::platform {

// The base of widgets the player uses (buttons, sliders, toggles, scrollbars). It takes the press and tracks
// whether the pointer is down on it or inside it. A selectable can be used when it is interactable, enabled
// on an active object and no canvas group above it forbids interaction.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool IsInteractable() const;
    bool isPointerDown() const { return pointerDown_; }
    bool isPointerInside() const { return pointerInside_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnDisable() override;

protected:
    // Used now: enabled on an active object and interactable.
    bool IsUsable() const { return isActiveAndEnabled() && IsInteractable(); }

private:
    bool interactable_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

}  // namespace fern::platform
