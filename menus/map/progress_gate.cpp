/*
 * Runs two separate checks that can each turn the object off; skipping tutorials lifts the
 * progress check but not the token one, and neither turns the object on.
 */
#include "menus/map/progress_gate.h"

#include "core/game_flags.h"
#include "core/game_state.h"
#include "core/stage_mode.h"
#include "core/stage_record.h"
#include "platform/objects/game_object.h"

namespace fern::ui {

void ProgressGate::Start() {
    Apply();
}

void ProgressGate::Apply() {
    if (core::GameState::GetProgress() < threshold && !core::GameFlags::skipTutorials)
        gameObject()->SetActive(false);
    if (hideInTokenStages && core::GameState::currentStage->mode == core::StageMode::Token)
        gameObject()->SetActive(false);
}

}  // namespace fern::ui
