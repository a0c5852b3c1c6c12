/*
 * Finds prefab builders by name and shared resources by type and name. The builders and the
 * resources live in separate tables, and loading a prefab is left to the engine.
 */
#include "platform/resources.h"

#include "platform/builder_table.h"
#include "platform/engine.h"

namespace fern::platform {

namespace {

BuilderTable<PrefabRegistry::Builder>& Prefabs() {
    // Created on the first call, so a registration made during another file's static
    // initialisation finds the table ready.
    static BuilderTable<PrefabRegistry::Builder> prefabs;
    return prefabs;
}

}  // namespace

void PrefabRegistry::Register(std::string name, Builder builder) {
    Prefabs().Register(std::move(name), std::move(builder));
}

const PrefabRegistry::Builder* PrefabRegistry::Find(std::string_view name) { return Prefabs().Find(name); }

GameObject* Resources::LoadPrefab(std::string_view name) { return Engine::Require().LoadPrefab(name); }

std::map<Resources::Key, std::shared_ptr<const void>>& Resources::Table() {
    static std::map<Key, std::shared_ptr<const void>> table;
    return table;
}

std::shared_ptr<const void> Resources::Lookup(std::type_index type, std::string_view name) {
    auto& table = Table();
    // The type is part of the key, so one name can serve several kinds, and asking for the wrong
    // kind finds nothing.
    auto it = table.find(Key{type, std::string(name)});
    if (it == table.end()) {
        Log::Warning("Resources: nothing named '" + std::string(name) + "' of the requested kind");
        return nullptr;
    }
    return it->second;
}

}  // namespace fern::platform
