/*
 * Keeps scene builders by name and hands the loading of scenes to the engine. Loading goes through
 * Engine::Require, while the active scene's name can be asked for without an engine and is then
 * empty.
 */
#include "platform/scene_manager.h"

#include "platform/builder_table.h"

namespace fern::platform {

namespace {

BuilderTable<SceneRegistry::Builder>& Scenes() {
    // Created on first use, so registering from another file's initialisers does not depend on
    // their order.
    static BuilderTable<SceneRegistry::Builder> scenes;
    return scenes;
}

}  // namespace

void SceneRegistry::Register(std::string name, Builder builder) {
    Scenes().Register(std::move(name), std::move(builder));
}

const SceneRegistry::Builder* SceneRegistry::Find(std::string_view name) { return Scenes().Find(name); }

std::vector<std::string> SceneRegistry::Names() { return Scenes().Names(); }

bool SceneManager::LoadScene(std::string_view name) { return Engine::Require().LoadScene(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return Engine::Require().LoadSceneAsync(name);
}

std::string SceneManager::GetActiveSceneName() {
    Engine* engine = Engine::Current();
    return engine ? engine->activeSceneName() : std::string();
}

}  // namespace fern::platform
