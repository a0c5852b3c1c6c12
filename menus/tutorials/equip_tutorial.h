#pragma once

#include <memory>

#include "core/stage_record.h"
#include "menus/tutorials/tutorial_steps.h"
#include "platform/objects/ref.h"

namespace fern::platform {
class MethodTable;
}

namespace fern::ui {

// After the first stage: from the home screen to the hero panel and the bag, until a first piece of gear
// is worn (the equip itself sets the flag), then back to the stage list.
class EquipTutorial : public TutorialSteps {
public:
    static constexpr int progress = 1;

    platform::Ref<platform::GameObject> firstHint;
    platform::Ref<platform::GameObject> firstArrow;
    platform::Ref<platform::GameObject> secondArrow;
    platform::Ref<platform::GameObject> thirdArrow;
    platform::Ref<platform::GameObject> hiddenObject;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void BeginSteps();

    static void RegisterMethods(platform::MethodTable& table);

private:
    void OnHeroPanelToggled(bool shown);
    void OnTeamViewToggled(bool shown);
    void OnEquipDone();
    void OnStageSelected(std::shared_ptr<core::StageRecord> stage);
};

}  // namespace fern::ui
