#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fern::content {

// The objects of the title, home and battle scenes that a runner script taps by name, for --help.
struct ScriptTargets {
    struct Scene {
        std::string_view scene;
        std::vector<std::string_view> names;
    };
    static std::vector<Scene> All();
};

}  // namespace fern::content
