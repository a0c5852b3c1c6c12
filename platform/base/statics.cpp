/*
 * Keeps the registered resets in a list built on first use, so a file may register during static
 * initialisation whatever the initialisation order.
 */
#include "platform/base/statics.h"

#include <vector>

#include "platform/base/event.h"

namespace fern::platform {

namespace {

std::vector<void (*)()>& Resets() {
    static auto* resets = new std::vector<void (*)()>();
    return *resets;
}

}  // namespace

bool Statics::Register(void (*reset)()) {
    Resets().push_back(reset);
    return true;
}

void Statics::ResetAll() {
    // Handlers go first, so one that a reset subscribes again survives.
    EventBase::ClearAll();
    for (auto* reset : Resets())
        reset();
}

}  // namespace fern::platform
