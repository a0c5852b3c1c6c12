/*
 * The lesson switches hints, arrows and numbered controls as panel signals arrive. Start schedules
 * BeginSteps, opening the hero panel drops the first arrow, and opening the team view drops the
 * first hint. EquipDone then brings the second arrow, closing the team view replaces it with the
 * third, and choosing a stage removes that one. No step is stored, so the sequence rests on the
 * signals coming in this order.
 */
#include "menus/tutorials/equip_tutorial.h"

#include "core/event_hub.h"
#include "core/game_state.h"
#include "core/tutorial_hub.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"

namespace fern::ui {

namespace {

constexpr float kBeginDelay = 0.01f;
constexpr float kDip = -0.5f;
constexpr float kNudge = 0.5f;

}  // namespace

void EquipTutorial::OnEnable() {
    core::EventHub::TeamViewToggled.Add(this, &EquipTutorial::OnTeamViewToggled);
    core::EventHub::HeroPanelToggled.Add(this, &EquipTutorial::OnHeroPanelToggled);
    core::TutorialHub::EquipDone.Add(this, &EquipTutorial::OnEquipDone);
    core::EventHub::StageSelected.Add(this, &EquipTutorial::OnStageSelected);
}

void EquipTutorial::OnDisable() {
    core::EventHub::TeamViewToggled.Remove(this, &EquipTutorial::OnTeamViewToggled);
    core::EventHub::HeroPanelToggled.Remove(this, &EquipTutorial::OnHeroPanelToggled);
    core::TutorialHub::EquipDone.Remove(this, &EquipTutorial::OnEquipDone);
    core::EventHub::StageSelected.Remove(this, &EquipTutorial::OnStageSelected);
}

void EquipTutorial::Start() {
    if (core::GameState::GetProgress() == progress && core::TutorialHub::GetEquipTutorialDone() == 0 &&
        !Skipped()) {
        // Invoked by name, so the string must match the entry in RegisterMethods.
        Invoke("BeginSteps", kBeginDelay);
        return;
    }
    // Reached at any other progress, after the gear lesson is done, or when skipped; deactivating
    // also removes the subscriptions made in OnEnable.
    gameObject()->SetActive(false);
}

void EquipTutorial::BeginSteps() {
    Note("open the hero panel");
    LockControls();
    Show(firstHint, "firstHint");
    ShowBobbingVertical(firstArrow, kDip);
    EnableControl(1);
    Hide(hiddenObject, "hiddenObject");
}

void EquipTutorial::OnHeroPanelToggled(bool shown) {
    if (!shown || Skipped()) return;
    Hide(firstArrow, "firstArrow");
}

void EquipTutorial::OnTeamViewToggled(bool shown) {
    if (Skipped()) return;
    if (shown) {
        Note("drag a piece of gear onto the hero");
        Hide(firstHint, "firstHint");
        DisableControlCollider(4);
        // Control 9 is enabled for the drag itself; OnEquipDone disables it again once the gear is
        // on.
        EnableControl(9);
        return;
    }
    Note("back to the stage list");
    Hide(secondArrow, "secondArrow");
    ShowBobbingVertical(thirdArrow, kDip);
    // Takes back the control that BeginSteps enabled for the way into the panel.
    DisableControl(1);
}

void EquipTutorial::OnEquipDone() {
    if (Skipped()) return;
    Note("gear equipped; close the panel");
    ShowBobbingHorizontal(secondArrow, kNudge);
    EnableControl(7);
    EnableControl(8);
    DisableControl(9);
    EnableControl(11);
}

void EquipTutorial::OnStageSelected(std::shared_ptr<core::StageRecord>) {
    Hide(thirdArrow, "thirdArrow");
}

void EquipTutorial::RegisterMethods(platform::MethodTable& table) {
    table.Method("BeginSteps", &EquipTutorial::BeginSteps);
}

}  // namespace fern::ui
