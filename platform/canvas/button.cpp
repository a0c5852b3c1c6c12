/*
 * Passes a routed click on to the listeners unless the button is currently unusable.
 */
#include "platform/canvas/button.h"

namespace fern::platform {

void Button::OnPointerClick(PointerEventData&) {
    if (!IsUsable()) return;
    onClick.Invoke();
}

}  // namespace fern::platform
