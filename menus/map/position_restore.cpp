/*
 * Carries the map's local position between scenes in a static: the stage-starting event writes it
 * while this is enabled, and the next map object reads it in Awake.
 */
#include "menus/map/position_restore.h"

#include "core/event_hub.h"
#include "platform/objects/transform.h"

namespace fern::ui {

void PositionRestore::Awake() {
    if (savedPosition.x != 0.0f) transform()->SetLocalPosition(savedPosition);
}

void PositionRestore::OnEnable() {
    core::EventHub::StageStarting.Add(this, &PositionRestore::OnStageStarting);
}

void PositionRestore::OnDisable() {
    core::EventHub::StageStarting.Remove(this, &PositionRestore::OnStageStarting);
}

void PositionRestore::OnStageStarting() {
    savedPosition = transform()->localPosition();
}

}  // namespace fern::ui
