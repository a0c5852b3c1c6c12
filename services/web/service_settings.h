#pragma once

#include <string>

#include "platform/base/statics.h"

namespace fern::services {

// A few process-wide values of the web-service client, set when first used.
struct ServiceSettings {
    static const std::string& versionText();
    // 0 until the engine transport starts, which sets it to 3.
    static int mode();
    static void SetMode(int mode);
    // A new random identifier for every run: 32 hexadecimal digits.
    static const std::string& sessionId();
    static int numberSetting();

    static void RestoreProcessStart();
    inline static const bool registered = platform::Statics::Register(&RestoreProcessStart);
};

}  // namespace fern::services
