/*
 * Reacts to the two result buttons: the first press shows a hint and a bobbing arrow, the second
 * hides that arrow and bobs another. Both handlers pass the same progress check, and the
 * subscriptions last from OnEnable to OnDisable.
 */
#include "menus/tutorials/first_stage_hints.h"

#include "core/game_events.h"
#include "core/game_state.h"

namespace fern::ui {

namespace {

constexpr float kArrowDip = -0.5f;

}  // namespace

void FirstStageHints::OnEnable() {
    core::GameEvents::ResultButton1Pressed.Add(this, &FirstStageHints::OnFirstButton);
    core::GameEvents::ResultButton2Pressed.Add(this, &FirstStageHints::OnSecondButton);
}

void FirstStageHints::OnDisable() {
    core::GameEvents::ResultButton1Pressed.Remove(this, &FirstStageHints::OnFirstButton);
    core::GameEvents::ResultButton2Pressed.Remove(this, &FirstStageHints::OnSecondButton);
}

// Asked at each press, not when subscribing, so a skip or progress 2 silences both buttons at
// once.
bool FirstStageHints::Gated() {
    return core::GameState::GetProgress() == 1 && !Skipped();
}

void FirstStageHints::OnFirstButton() {
    if (!Gated()) return;
    Show(firstHint, "firstHint");
    ShowBobbingVertical(firstArrow, kArrowDip);
}

void FirstStageHints::OnSecondButton() {
    if (!Gated()) return;
    Hide(firstArrow, "firstArrow");
    ShowBobbingVertical(secondArrow, kArrowDip);
}

}  // namespace fern::ui
