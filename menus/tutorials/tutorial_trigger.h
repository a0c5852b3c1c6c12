#pragma once

#include "menus/tutorials/tutorial_steps.h"
#include "platform/objects/ref.h"
#include "platform/time/routine.h"

namespace fern::platform {
class MethodTable;
}

namespace fern::ui {

// Every battle at the recruit's progress: a hand drags from the hero of kind 1 to another hero until a
// support action is used.
class TutorialTrigger : public TutorialSteps {
public:
    platform::Ref<platform::GameObject> hintObject;
    platform::Ref<platform::GameObject> hand;
    platform::Ref<platform::GameObject> supportHero;
    platform::Ref<platform::GameObject> targetHero;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    platform::Routine FindHeroesRoutine();

    static void RegisterMethods(platform::MethodTable& table);

private:
    void OnSupportUsed();
};

}  // namespace fern::ui
