/*
 * Matches list positions to the current stage's level, at scene start and each time the chooser
 * closes while this is enabled. Apply needs a current stage to be set.
 */
#include "menus/map/mode_object_switch.h"

#include "core/event_hub.h"
#include "core/game_state.h"
#include "core/stage_mode.h"
#include "core/stage_record.h"

namespace fern::ui {

void ModeObjectSwitch::OnEnable() {
    core::EventHub::StageModeChanged.Add(this, &ModeObjectSwitch::OnStageModeChanged);
}

void ModeObjectSwitch::OnDisable() {
    core::EventHub::StageModeChanged.Remove(this, &ModeObjectSwitch::OnStageModeChanged);
}

void ModeObjectSwitch::Start() {
    Apply();
}

// The tab has set the new tier before the chooser closes.
void ModeObjectSwitch::OnStageModeChanged(bool shown) {
    if (!shown) Apply();
}

void ModeObjectSwitch::Apply() {
    const core::StageRecord& stage = *core::GameState::currentStage;
    if (stage.mode == core::StageMode::Token) return;
    // Level 2 turns on objects[2] and turns off the rest; a level beyond the list turns them all
    // off.
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i]) objects[i]->SetActive(static_cast<int>(i) == stage.level);
}

}  // namespace fern::ui
