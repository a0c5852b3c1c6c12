/*
 * Shows the target as the inverse of the team view; toggles raised while this is disabled are
 * missed, not caught up.
 */
#include "widgets/panel_auto_hide.h"

#include "core/event_hub.h"

namespace fern::ui {

void PanelAutoHide::OnEnable() {
    core::EventHub::TeamViewToggled.Add(this, &PanelAutoHide::OnTeamViewToggled);
}

void PanelAutoHide::OnDisable() {
    core::EventHub::TeamViewToggled.Remove(this, &PanelAutoHide::OnTeamViewToggled);
}

void PanelAutoHide::OnTeamViewToggled(bool shown) {
    if (target) target->SetActive(!shown);
}

}  // namespace fern::ui
