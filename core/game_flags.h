#pragma once

#include "platform/base/statics.h"

namespace fern::core {

// The two build switches, copied in by BuildFlags when it wakes.
struct GameFlags {
    // Holds back the Simplified-Chinese variants where a component consults it.
    inline static bool forceEnglish = false;
    // Keeps every tutorial, hint and first-run prompt off.
    inline static bool skipTutorials = false;

private:
    static void RestoreProcessStart();
    inline static const bool registered = platform::Statics::Register(&RestoreProcessStart);
};

}  // namespace fern::core
