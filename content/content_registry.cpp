#include "content/content_registry.h"

#include "content/boot_scene.h"
#include "platform/scene_manager.h"

namespace fern::content {

void ContentRegistry::RegisterAll() {
    platform::SceneRegistry::Register(std::string(kBootSceneName), &BootScene::Build);
}

std::string_view ContentRegistry::FirstScene() { return kBootSceneName; }

}  // namespace fern::content
