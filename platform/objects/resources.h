#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "platform/base/log.h"
#include "platform/objects/builder_registry.h"

namespace fern::platform {

class GameObject;

// Prefab builders by name. A builder creates the template's root object (and its children) and returns it.
struct PrefabRegistry : BuilderRegistry<PrefabRegistry, std::function<GameObject*()>> {};

// Loaded assets by type and name, from the tables content/ registers. A name is looked up, never joined into
// a file path. A missing name gives none and a log line.
struct Resources {
    // The prefab's shared template in the running engine: readable (and changeable) without waking it.
    static GameObject* LoadPrefab(std::string_view name);

    template <class T>
    static void Register(std::string name, std::shared_ptr<const T> asset) {
        Table()[{std::type_index(typeid(T)), std::move(name)}] = std::move(asset);
    }

    template <class T>
    static std::shared_ptr<const T> Load(std::string_view name) {
        auto found = Lookup(std::type_index(typeid(T)), name);
        return std::static_pointer_cast<const T>(found);
    }

    template <class T>
    static bool Has(std::string_view name) {
        auto& table = Table();
        return table.find(Key{std::type_index(typeid(T)), std::string(name)}) != table.end();
    }

private:
    using Key = std::pair<std::type_index, std::string>;
    static std::map<Key, std::shared_ptr<const void>>& Table();
    static std::shared_ptr<const void> Lookup(std::type_index type, std::string_view name);
};

}  // namespace fern::platform
