#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/builder_registry.h"
#include "platform/objects/engine.h"

namespace fern::platform {

// Scenes by name, each with a builder that creates its objects (the editor's scene data lives in content/).
struct SceneRegistry : BuilderRegistry<SceneRegistry, std::function<void()>> {};

struct SceneManager {
    // Loads at the start of the next frame. An unknown name is logged and nothing changes.
    static bool LoadScene(std::string_view name);
    // Completes after at least one frame.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static std::string GetActiveSceneName();
};

}  // namespace fern::platform
