#pragma once

#include <memory>

#include "core/stage_record.h"
#include "menus/tutorials/tutorial_steps.h"

namespace fern::ui {

// Points at one stage of the map at one progress value, until that stage is chosen.
class TutorialPointer : public TutorialSteps {
public:
    int stageNumber = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStageSelected(std::shared_ptr<core::StageRecord> stage);
};

}  // namespace fern::ui
