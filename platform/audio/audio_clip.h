#pragma once

#include <string>

namespace fern::platform {

// A sound asset: only its name and length matter headless. content/ registers clips by name.
struct AudioClip {
    std::string name;
    float length = 0.0f;

    // Registers a clip of that name and length as an asset.
    static void Register(std::string name, float length);
};

}  // namespace fern::platform
