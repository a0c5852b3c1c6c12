/*
 * Routes a scene change through the loading scene, leaving the wanted scene's name in targetScene
 * for it.
 */
#include "core/scene_loader.h"

#include "core/keys.h"
#include "platform/objects/scene_manager.h"

namespace fern::core {

void SceneLoader::Load(std::string_view sceneName) {
    platform::SceneManager::LoadScene(Keys::loadingSceneName);
    targetScene = std::string(sceneName);
}

void SceneLoader::RestoreProcessStart() {
    targetScene.clear();
}

}  // namespace fern::core
