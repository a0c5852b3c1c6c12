/*
 * Passes the button's category on as an event, leaving the response to the listeners.
 */
#include "widgets/category_button.h"

#include "core/category_events.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"

namespace fern::ui {

void CategoryButton::Select() {
    // The cast checks nothing, so the number must match a CategoryKind value.
    core::CategoryEvents::RaiseCategorySelected(static_cast<core::CategoryKind>(category));
}

void CategoryButton::RegisterMethods(platform::MethodTable& table) {
    table.Method("Select", &CategoryButton::Select);
}

}  // namespace fern::ui
