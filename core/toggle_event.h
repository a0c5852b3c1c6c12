#pragma once

#include "platform/base/event.h"

namespace fern::core {

// The one toggle that opens (true) and closes (false) the main menu's pop-up.
struct ToggleEvent {
    inline static platform::Event<bool> Toggled;

    static void RaiseToggled(bool on);
};

}  // namespace fern::core
