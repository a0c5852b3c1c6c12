/*
 * Offers two separate callbacks, one for the press animation and one for the scene load; neither
 * calls the other.
 */
#include "widgets/scene_load_button.h"

#include "platform/base/log.h"
#include "platform/objects/component.h"
#include "platform/objects/scene_manager.h"

namespace fern::ui {

void SceneLoadButton::Start() {
    animator = GetComponent<platform::Animator>();
}

void SceneLoadButton::PlayPressAnimation() {
    // Without an animator the press simply has no animation.
    if (animator) animator->Play(pressState);
}

void SceneLoadButton::LoadTargetScene() {
    // A failed load leaves a warning with both names, to help find the wrong entry.
    if (!platform::SceneManager::LoadScene(targetScene))
        platform::Log::Warning("SceneLoadButton on '" + name() + "': no scene named '" + targetScene + "'");
}

void SceneLoadButton::RegisterMethods(platform::MethodTable& table) {
    table.Method("PlayPressAnimation", &SceneLoadButton::PlayPressAnimation);
    table.Method("LoadTargetScene", &SceneLoadButton::LoadTargetScene);
}

}  // namespace fern::ui
