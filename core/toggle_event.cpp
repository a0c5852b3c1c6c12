/*
 * Passes the requested state on to the listeners of Toggled.
 */
#include "core/toggle_event.h"

namespace fern::core {

void ToggleEvent::RaiseToggled(bool on) {
    Toggled.Raise(on);
}

}  // namespace fern::core
