/*
 * Forwards scene requests to the engine; loading goes through Engine::Require, while asking for
 * the active scene's name without an engine gives an empty string.
 */
#include "platform/objects/scene_manager.h"

namespace fern::platform {

bool SceneManager::LoadScene(std::string_view name) {
    return Engine::Require().LoadScene(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return Engine::Require().LoadSceneAsync(name);
}

std::string SceneManager::GetActiveSceneName() {
    Engine* engine = Engine::Current();
    return engine ? engine->activeSceneName() : std::string();
}

}  // namespace fern::platform
