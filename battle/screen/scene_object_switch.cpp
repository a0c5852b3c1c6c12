/*
 * Compares each object's name with the active scene's once at start; if none matches, the whole
 * list is switched off.
 */
#include "battle/screen/scene_object_switch.h"

#include <string>

#include "platform/objects/game_object.h"
#include "platform/objects/scene_manager.h"

namespace fern::battle {

void SceneObjectSwitch::Start() {
    const std::string scene = platform::SceneManager::GetActiveSceneName();
    for (const platform::Ref<platform::GameObject>& object : objects)
        if (object) object->SetActive(object->name() == scene);
}

}  // namespace fern::battle
