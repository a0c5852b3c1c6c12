/*
 * Switches an image and a touch target between usable and half transparent as the battle phases
 * and the auto setting change. The event handlers keep autoOn and playerPhase current, so that
 * turning auto off can decide from the remembered phase whether touches come back. Progress 0 or a
 * token stage switches the control off at the beginning.
 */
#include "battle/hud/battle_hud_toggle.h"

#include "battle/hud/battle_hud.h"
#include "core/game_events.h"
#include "core/game_state.h"
#include "core/stage_mode.h"

namespace fern::battle {

using core::GameEvents;

namespace {

bool InTokenStage() {
    return core::GameState::currentStage->mode == core::StageMode::Token;
}

}  // namespace

void BattleHudToggle::Awake() {
    if (core::GameState::GetProgress() == 0) SetUnusable();
}

void BattleHudToggle::Start() {
    homePosition = transform()->position();
    if (InTokenStage()) SetUnusable();
}

void BattleHudToggle::OnEnable() {
    GameEvents::AutoBattleChanged.Add(this, &BattleHudToggle::OnAutoBattleChanged);
    GameEvents::PlayerPhaseStarted.Add(this, &BattleHudToggle::OnPlayerPhaseStarted);
    GameEvents::EnemyPhaseStarted.Add(this, &BattleHudToggle::OnEnemyPhaseStarted);
}

void BattleHudToggle::OnDisable() {
    GameEvents::AutoBattleChanged.Remove(this, &BattleHudToggle::OnAutoBattleChanged);
    GameEvents::PlayerPhaseStarted.Remove(this, &BattleHudToggle::OnPlayerPhaseStarted);
    GameEvents::EnemyPhaseStarted.Remove(this, &BattleHudToggle::OnEnemyPhaseStarted);
}

void BattleHudToggle::OnAutoBattleChanged(bool on) {
    autoOn = on;
    if (on) {
        SetUnusable();
    } else if (playerPhase) {
        SetUsable();
    }
}

void BattleHudToggle::OnPlayerPhaseStarted() {
    // Before Start has stored the position, x is still 0 and the control stays as it is. The phase
    // is recorded either way, so a later switch to manual can still enable it.
    if (!autoOn && homePosition.x != 0.0f) SetUsable();
    playerPhase = true;
}

void BattleHudToggle::OnEnemyPhaseStarted() {
    if (!autoOn) SetUnusable();
    playerPhase = false;
}

void BattleHudToggle::SetUsable() {
    // Both routes to usable end here, so this one test keeps a token stage's control off.
    if (InTokenStage()) return;
    if (image) image->SetColor(platform::Color::white());
    if (touchTarget) touchTarget->SetEnabled(true);
}

void BattleHudToggle::SetUnusable() {
    if (image) image->SetColor(unusableColour);
    if (touchTarget) touchTarget->SetEnabled(false);
}

}  // namespace fern::battle
