/*
 * Passes prefab loads to the engine that Engine::Require gives and logs the names Resources::Load
 * cannot find.
 */
#include "platform/objects/resources.h"

#include "platform/objects/engine.h"

namespace fern::platform {

GameObject* Resources::LoadPrefab(std::string_view name) {
    return Engine::Require().LoadPrefab(name);
}

void Resources::ReportMissing(std::string_view name) {
    Log::Warning("Resources: nothing named '" + std::string(name) + "' of the requested kind");
}

}  // namespace fern::platform
