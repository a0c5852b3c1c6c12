#pragma once

#include <string_view>

namespace fern::content {

// Registers every scene, prefab and asset table of the game with the engine's registries.
struct ContentRegistry {
    static void RegisterAll();
    // The scenes alone, enough to know a scene's name before the rest is registered; RegisterAll does it too.
    static void RegisterScenes();
    // The scene the game starts in.
    static std::string_view FirstScene();
};

}  // namespace fern::content
