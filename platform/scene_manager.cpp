#include "platform/scene_manager.h"

#include <map>

#include "platform/log.h"

namespace fern::platform {

namespace {

std::map<std::string, SceneRegistry::Builder, std::less<>>& Scenes() {
    static std::map<std::string, SceneRegistry::Builder, std::less<>> scenes;
    return scenes;
}

}  // namespace

void SceneRegistry::Register(std::string name, Builder builder) { Scenes()[std::move(name)] = std::move(builder); }

const SceneRegistry::Builder* SceneRegistry::Find(std::string_view name) {
    auto it = Scenes().find(name);
    return it == Scenes().end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Scenes()) names.push_back(name);
    return names;
}

bool SceneManager::LoadScene(std::string_view name) { return Engine::Require().LoadScene(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return Engine::Require().LoadSceneAsync(name);
}

std::string SceneManager::GetActiveSceneName() {
    Engine* engine = Engine::Current();
    return engine ? engine->activeSceneName() : std::string();
}

}  // namespace fern::platform
