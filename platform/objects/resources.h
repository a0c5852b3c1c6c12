#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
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
        TableOf<T>()[std::move(name)] = Entry<T>{std::move(asset), nullptr};
    }

    // An asset made at its first load and kept from then on: for one that takes work to make and that a run
    // may never ask for. Registering the name again replaces it, made or not.
    template <class T>
    static void RegisterMade(std::string name, std::function<std::shared_ptr<const T>()> make) {
        TableOf<T>()[std::move(name)] = Entry<T>{nullptr, std::move(make)};
    }

    template <class T>
    static std::shared_ptr<const T> Load(std::string_view name) {
        auto& table = TableOf<T>();
        const auto found = table.find(name);
        if (found == table.end()) {
            ReportMissing(name);
            return nullptr;
        }
        Entry<T>& entry = found->second;
        if (entry.make) {
            // Taken out first: what it makes may load other assets.
            auto make = std::exchange(entry.make, nullptr);
            std::shared_ptr<const T> made = make();
            entry.asset = std::move(made);
        }
        return entry.asset;
    }

    template <class T>
    static bool Has(std::string_view name) {
        const auto& table = TableOf<T>();
        return table.find(name) != table.end();
    }

private:
    template <class T>
    struct Entry {
        std::shared_ptr<const T> asset;
        // Set until a load makes the asset.
        std::function<std::shared_ptr<const T>()> make;
    };

    // One table per kind of asset, found by name without making a key.
    template <class T>
    static std::map<std::string, Entry<T>, std::less<>>& TableOf() {
        static std::map<std::string, Entry<T>, std::less<>> table;
        return table;
    }

    static void ReportMissing(std::string_view name);
};

}  // namespace fern::platform
