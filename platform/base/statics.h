#pragma once

#include <functional>

namespace fern::platform {

// Process-wide state of the game's static classes. Each static class registers how to return to its
// first-boot state, so a test can start as a fresh process would.
struct Statics {
    // Returns true so it can initialise an inline static member: `inline static const bool r =
    // Statics::Register(&Reset);`
    static bool Register(void (*reset)());
    // Runs every registered reset and clears the handlers of every static event.
    static void ResetAll();
};

inline void ResetStatics() {
    Statics::ResetAll();
}

}  // namespace fern::platform
