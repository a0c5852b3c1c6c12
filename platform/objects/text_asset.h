#pragma once

#include <string>

namespace fern::platform {

// A text file of the project, registered by name in content/.
struct TextAsset {
    std::string name;
    std::string text;
};

}  // namespace fern::platform
