#pragma once

#include <memory>

#include "core/stage_record.h"
#include "platform/canvas/graphic.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// Shows the picture below it while a stage's entry view is open.
class StageSelectOverlay : public platform::Behaviour {
public:
    // The first graphic among its children, hidden ones included, found when it wakes.
    platform::Ref<platform::Graphic> overlay;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStageSelected(std::shared_ptr<core::StageRecord> record);
    void OnStageViewClosed();
};

}  // namespace fern::ui
