/*
 * Switches a graphic on when the event hub reports a selected stage and off when the stage view
 * closes, listening only between OnEnable and OnDisable.
 */
#include "menus/map/stage_select_overlay.h"

#include "core/event_hub.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"

namespace fern::ui {

void StageSelectOverlay::Awake() {
    overlay = GetComponentInChildren<platform::Graphic>(true);
}

void StageSelectOverlay::OnEnable() {
    core::EventHub::StageSelected.Add(this, &StageSelectOverlay::OnStageSelected);
    core::EventHub::StageViewClosed.Add(this, &StageSelectOverlay::OnStageViewClosed);
}

void StageSelectOverlay::OnDisable() {
    core::EventHub::StageSelected.Remove(this, &StageSelectOverlay::OnStageSelected);
    core::EventHub::StageViewClosed.Remove(this, &StageSelectOverlay::OnStageViewClosed);
}

void StageSelectOverlay::OnStageSelected(std::shared_ptr<core::StageRecord>) {
    if (overlay) overlay->gameObject()->SetActive(true);
}

void StageSelectOverlay::OnStageViewClosed() {
    // Only the graphic's object is hidden: this component must stay enabled to hear the next
    // StageSelected.
    if (overlay) overlay->gameObject()->SetActive(false);
}

}  // namespace fern::ui
