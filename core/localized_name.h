#pragma once

#include <string>

#include "platform/base/application.h"

namespace fern::core {

// A stage's name in one language.
struct LocalizedName {
    std::string text;
    platform::SystemLanguage language{};
};

}  // namespace fern::core
