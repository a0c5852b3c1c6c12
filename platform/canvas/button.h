#pragma once

#include "platform/canvas/selectable.h"
#include "platform/canvas/ui_event.h"

namespace fern::platform {

// A push button: a click (press and release over it) calls its click listeners while it can be used.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace fern::platform
