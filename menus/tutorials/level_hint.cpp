/*
 * Listens for action codes while enabled and, on code 1 at progress 4 or lower, shows the hint and
 * bobs this object's own transform.
 */
#include "menus/tutorials/level_hint.h"

#include "core/game_state.h"
#include "core/tutorial_hub.h"
#include "platform/objects/component.h"

namespace fern::ui {

namespace {

constexpr int kAttackOrTooltipClosed = 1;
constexpr int kLastEarlyProgress = 4;
constexpr float kDip = -0.5f;

}  // namespace

void LevelHint::OnEnable() {
    core::TutorialHub::ActionSignal.Add(this, &LevelHint::OnAction);
}

void LevelHint::OnDisable() {
    core::TutorialHub::ActionSignal.Remove(this, &LevelHint::OnAction);
}

void LevelHint::OnAction(int code) {
    // Progress 4 still passes and 5 does not; a different code leaves the hint as it is.
    if (code != kAttackOrTooltipClosed || core::GameState::GetProgress() > kLastEarlyProgress || Skipped())
        return;
    Show(hintObject, "hintObject");
    core::TutorialHub::BobVertical(transform(), kDip);
}

}  // namespace fern::ui
