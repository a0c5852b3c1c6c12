/*
 * Turns pointer messages into button events using two flags, pressed and over.
 */
#include "platform/tk2d_ui_item.h"

namespace fern::platform {

void Tk2dUIItem::OnMouseDown() {
    pressed_ = true;
    over_ = true;
    OnDown.Invoke();
}

void Tk2dUIItem::OnMouseUp() {
    if (!pressed_) return;
    // Cleared before the events fire, so handlers already see isPressed() as false.
    pressed_ = false;
    if (over_) {
        OnUp.Invoke();
        OnClick.Invoke();
    }
    OnRelease.Invoke();
}

void Tk2dUIItem::OnMouseEnter() {
    over_ = true;
}

void Tk2dUIItem::OnMouseExit() {
    over_ = false;
}

// A release arriving after this fires nothing.
void Tk2dUIItem::OnDisable() {
    pressed_ = false;
    over_ = false;
}

}  // namespace fern::platform
