#pragma once

#include <functional>
#include <vector>

#include "platform/objects/engine.h"

namespace fern::test {

// The moments at which the game's stored data must reach the disk: the game pauses, quits or loads a scene.
// A scene load needs a scene named "Quiet" registered by the test.
struct StoreMoment {
    const char* name;
    std::function<void(platform::Engine&)> happen;
};

inline std::vector<StoreMoment> StoreMoments() {
    return {
        {"pause", [](platform::Engine& engine) { engine.SendApplicationPause(true); }},
        {"quit", [](platform::Engine& engine) { engine.SendApplicationQuit(); }},
        {"scene load",
         [](platform::Engine& engine) {
             engine.LoadScene("Quiet");
             engine.Step();
         }},
    };
}

}  // namespace fern::test
