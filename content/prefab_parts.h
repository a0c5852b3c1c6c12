#pragma once

#include <string_view>

#include "platform/base/math.h"
#include "platform/objects/game_object.h"

namespace fern::content {

// The pieces every prefab builder makes its objects from.
struct PrefabParts {
    // A new object of that name under the parent, at a local position, keeping the parent's space.
    static platform::GameObject* Child(platform::GameObject* parent, std::string_view name,
                                       platform::Vector3 local = {});
};

}  // namespace fern::content
