#pragma once

#include <string>
#include <string_view>

#include "platform/base/statics.h"

namespace fern::core {

// Scene changes through the loading scene: it comes up first and then loads the scene waiting here.
struct SceneLoader {
    // The scene the loading scene moves on to; empty until the first Load. It outlives every scene.
    inline static std::string targetScene;

    // The engine loads the loading scene after this frame, so the name is in place before it starts.
    static void Load(std::string_view sceneName);

private:
    static void RestoreProcessStart();
    inline static const bool registered = platform::Statics::Register(&RestoreProcessStart);
};

}  // namespace fern::core
