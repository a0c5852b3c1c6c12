/*
 * Declares a lesson built on the shared steps of TutorialSteps, adding its own list of hint
 * objects and a panel to the inherited controls. ColliderOffRoutine is a coroutine, so its work
 * can be spread over several frames.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/stage_record.h"
#include "menus/tutorials/tutorial_steps.h"
#include "platform/objects/ref.h"
#include "platform/time/routine.h"

namespace fern::platform {
// A forward declaration is enough, because this header only passes the table by reference.
class MethodTable;
}

namespace fern::ui {

// At progress 2: to the hero panel, spend an attribute point, then back to the stage list.
class StatPointTutorial : public TutorialSteps {
public:
    static constexpr int progress = 2;

    std::vector<platform::Ref<platform::GameObject>> hints;
    platform::Ref<platform::GameObject> panel;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void BeginSteps();
    platform::Routine ColliderOffRoutine();

    static void RegisterMethods(platform::MethodTable& table);

private:
    const platform::Ref<platform::GameObject>& Hint(int index) const;
    void OnHeroPanelToggled(bool shown);
    void OnHomeLayoutDone();
    void OnStatPointSpent();
    void OnTeamViewToggled(bool shown);
    void OnStageSelected(std::shared_ptr<core::StageRecord> stage);
};

}  // namespace fern::ui
