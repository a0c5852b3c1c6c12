#pragma once

#include "core/clear_step.h"
#include "menus/tutorials/tutorial_steps.h"
#include "platform/objects/ref.h"
#include "platform/time/routine.h"

namespace fern::platform {
class MethodTable;
}

namespace fern::ui {

// The second stage's lesson: open the item bag, drag the rage item onto the hero, drag the hero onto its
// skill, and only then attack (the enemy cannot be touched until a skill was used).
class BattleItemTutorial : public TutorialSteps {
public:
    platform::Ref<platform::GameObject> enemy;
    platform::Ref<platform::GameObject> hero;
    platform::Ref<platform::GameObject> introHint;
    platform::Ref<platform::GameObject> bagArrow;
    platform::Ref<platform::GameObject> hand;
    platform::Ref<platform::GameObject> skillTarget;
    platform::Ref<platform::GameObject> skillHint;
    platform::Ref<platform::GameObject> attackHint;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    platform::Routine FindUnitsRoutine();

    static void RegisterMethods(platform::MethodTable& table);

private:
    void OnBagToggled(bool shown);
    void OnItemDragStarted();
    void OnRageItemUsed();
    void OnSkillUsed();
    void OnClearStep(core::ClearStep step);
};

}  // namespace fern::ui
