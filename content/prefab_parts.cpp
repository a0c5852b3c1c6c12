/*
 * Creates a named object and attaches it to its parent, which must not be null, before setting the
 * position, so that position counts from the parent.
 */
#include "content/prefab_parts.h"

#include <string>

#include "platform/objects/transform.h"

namespace fern::content {

platform::GameObject* PrefabParts::Child(platform::GameObject* parent, std::string_view name,
                                         platform::Vector3 local) {
    platform::GameObject* child = platform::GameObject::Create(std::string(name));
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition(local);
    return child;
}

}  // namespace fern::content
