/*
 * Choosing an early stage activates a child object and starts the tap motion, and one particular
 * action code then deactivates the whole hint. Deactivation removes both subscriptions, so later
 * stage choices do not bring the hint back while the object stays off.
 */
#include "menus/tutorials/early_stage_hint.h"

#include <string>

#include "core/event_hub.h"
#include "core/game_state.h"
#include "core/tutorial_hub.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"

namespace fern::ui {

namespace {

constexpr int kTooltipOpened = 0;

}  // namespace

void EarlyStageHint::OnEnable() {
    core::EventHub::StageSelected.Add(this, &EarlyStageHint::OnStageSelected);
    core::TutorialHub::ActionSignal.Add(this, &EarlyStageHint::OnAction);
}

void EarlyStageHint::OnDisable() {
    core::EventHub::StageSelected.Remove(this, &EarlyStageHint::OnStageSelected);
    core::TutorialHub::ActionSignal.Remove(this, &EarlyStageHint::OnAction);
}

void EarlyStageHint::OnStageSelected(std::shared_ptr<core::StageRecord> stage) {
    // The null test comes first because the number is read from the record. Stage 4 at progress 4
    // still gets the hint; stage 5, or progress 5, ends here.
    if (!stage || stage->number > lastEarlyStage || core::GameState::GetProgress() > lastEarlyStage ||
        Skipped())
        return;
    LockControls();
    platform::Transform* child = transform()->Find(childName);
    if (!child) {
        Note(std::string(childName) + " is not in the scene; skipped");
    } else {
        // The note is made only if the child was off, so choosing again while it shows adds none.
        if (!child->gameObject()->activeSelf()) Note("stage " + std::to_string(stage->number) + " chosen");
        child->gameObject()->SetActive(true);
    }
    TapDown();
}

void EarlyStageHint::OnAction(int code) {
    if (code != kTooltipOpened) return;
    gameObject()->SetActive(false);
}

}  // namespace fern::ui
