#pragma once

#include <memory>
#include <string_view>

#include "core/stage_record.h"
#include "menus/tutorials/tutorial_steps.h"

namespace fern::ui {

// A tapping hint when one of the first five stages is chosen in the early game; it goes once a gear
// tooltip opens.
class EarlyStageHint : public TutorialSteps {
public:
    static constexpr std::string_view childName = "EarlyStageHintChild";
    static constexpr int lastEarlyStage = 4;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStageSelected(std::shared_ptr<core::StageRecord> stage);
    void OnAction(int code);
};

}  // namespace fern::ui
