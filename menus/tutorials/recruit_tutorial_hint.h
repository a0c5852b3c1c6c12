#pragma once

#include "menus/tutorials/tutorial_steps.h"
#include "platform/objects/ref.h"
#include "platform/objects/transform.h"

namespace fern::platform {
class MethodTable;
}

namespace fern::ui {

// After the recruit lesson, while the progress is still at it: a hand moves towards the formation each
// time the team view opens, until a member is placed.
class RecruitTutorialHint : public TutorialSteps {
public:
    static constexpr int progress = 4;

    platform::Ref<platform::GameObject> hintObject;
    platform::Ref<platform::Transform> moveTarget;
    platform::Ref<platform::GameObject> colliderObject;

    void OnEnable() override;
    void OnDisable() override;
    void DisableTargetCollider();

    static void RegisterMethods(platform::MethodTable& table);

private:
    void OnTeamViewToggled(bool shown);
    void OnMemberPlaced();
};

}  // namespace fern::ui
