#include "platform/objects/resources.h"

#include "platform/objects/engine.h"

namespace fern::platform {

GameObject* Resources::LoadPrefab(std::string_view name) {
    return Engine::Require().LoadPrefab(name);
}

std::map<Resources::Key, std::shared_ptr<const void>>& Resources::Table() {
    static std::map<Key, std::shared_ptr<const void>> table;
    return table;
}

std::shared_ptr<const void> Resources::Lookup(std::type_index type, std::string_view name) {
    auto& table = Table();
    auto it = table.find(Key{type, std::string(name)});
    if (it == table.end()) {
        Log::Warning("Resources: nothing named '" + std::string(name) + "' of the requested kind");
        return nullptr;
    }
    return it->second;
}

}  // namespace fern::platform
