/*
 * Follows a press through to its release events. OnMouseUpAsButton must arrive before OnMouseUp,
 * which consumes its mark.
 */
#include "platform/sprite/tk2d_ui_item.h"

#include <utility>

namespace fern::platform {

void Tk2dUIItem::OnMouseDown() {
    pressed_ = true;
    releasedOver_ = false;
    OnDown.Invoke();
}

void Tk2dUIItem::OnMouseUpAsButton() {
    releasedOver_ = pressed_;
}

void Tk2dUIItem::OnMouseUp() {
    if (!pressed_) return;
    // Cleared before the events, so their listeners already see isPressed() as false.
    pressed_ = false;
    if (std::exchange(releasedOver_, false)) {
        OnUp.Invoke();
        OnClick.Invoke();
    }
    OnRelease.Invoke();
}

void Tk2dUIItem::OnDisable() {
    pressed_ = false;
    releasedOver_ = false;
}

}  // namespace fern::platform
