#pragma once

#include <string>
#include <string_view>

#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/render/animator.h"

namespace fern::ui {

// A button that loads the scene named in its data at once, as the only scene: no loading scene, no hint.
class SceneLoadButton : public platform::Behaviour {
public:
    static constexpr std::string_view pressState = "Pressed";

    platform::Ref<platform::Animator> animator;
    std::string targetScene;

    void Start() override;
    void PlayPressAnimation();
    void LoadTargetScene();

    static void RegisterMethods(platform::MethodTable& table);
};

}  // namespace fern::ui
