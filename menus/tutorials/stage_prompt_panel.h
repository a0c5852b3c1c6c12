#pragma once

#include "menus/tutorials/tutorial_steps.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// A one-time prompt in the battle of stage 5 on Android, open until the player switches auto battle on.
class StagePromptPanel : public TutorialSteps {
public:
    static constexpr int promptStage = 5;

    platform::Ref<platform::GameObject> promptWindow;
    platform::Ref<platform::GameObject> promptHighlight;
    platform::Ref<platform::Behaviour> lockedComponentA;
    platform::Ref<platform::Behaviour> lockedComponentB;
    platform::Ref<platform::Behaviour> closedComponent;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    static void SetHeroCollidersEnabled(bool enabled);

private:
    void OnAutoBattle(bool on);
    static void SetEnabled(const platform::Ref<platform::Behaviour>& component, bool enabled);
};

}  // namespace fern::ui
