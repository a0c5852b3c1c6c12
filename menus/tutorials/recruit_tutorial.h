#pragma once

#include <memory>
#include <vector>

#include "core/stage_record.h"
#include "menus/tutorials/tutorial_steps.h"
#include "platform/objects/ref.h"
#include "platform/time/routine.h"

namespace fern::battle {
class HeroUnit;
}
namespace fern::platform {
class MethodTable;
}

namespace fern::ui {

// At progress 4: pays the recruit's price once, then leads through the hero carousel to the unlock and
// recruit buttons, to the formation and back to the stage list.
class RecruitTutorial : public TutorialSteps {
public:
    static constexpr int progress = 4;
    static constexpr int coinGrant = 2000;

    platform::Ref<platform::GameObject> panel;
    std::vector<platform::Ref<platform::GameObject>> hints;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void BeginSteps();
    platform::Routine ColliderOffRoutine();

    static void RegisterMethods(platform::MethodTable& table);

private:
    const platform::Ref<platform::GameObject>& Hint(int index) const;
    static bool Done();
    void OnTeamViewToggled(bool shown);
    void OnHeroPanelToggled(bool shown);
    void OnNextPage();
    void OnUnlockRequested(battle::HeroUnit* hero);
    void OnUnlocked(battle::HeroUnit* hero);
    void OnMemberPlaced();
    void OnStageSelected(std::shared_ptr<core::StageRecord> stage);
};

}  // namespace fern::ui
