#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::battle {

// The turn lists hold handles; these find and take out an object by identity. Units find their marker
// children by name, passing over one that is already on its way out.
struct ObjectLists {
    using List = std::vector<platform::Ref<platform::GameObject>>;

    static bool Contains(const List& list, const platform::GameObject* object) {
        return std::any_of(
            list.begin(), list.end(),
            [object](const platform::Ref<platform::GameObject>& entry) { return entry == object; });
    }

    static void Remove(List& list, const platform::GameObject* object) {
        std::erase_if(list,
                      [object](const platform::Ref<platform::GameObject>& entry) { return entry == object; });
    }

    static platform::Transform* LiveChild(const platform::Transform* parent, std::string_view name) {
        for (platform::Transform* child : parent->children())
            if (child->gameObject()->name() == name && !child->gameObject()->IsDestroyPending()) return child;
        return nullptr;
    }
};

}  // namespace fern::battle
