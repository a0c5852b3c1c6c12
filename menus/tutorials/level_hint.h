#pragma once

#include "menus/tutorials/tutorial_steps.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// A bobbing hint shown whenever a hero's attack lands or a gear tooltip closes, through the early stages.
class LevelHint : public TutorialSteps {
public:
    platform::Ref<platform::GameObject> hintObject;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAction(int code);
};

}  // namespace fern::ui
