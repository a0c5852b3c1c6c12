/*
 * Leads a new player through the first draw and the first battle choice by showing markers and
 * disabling other controls. Opening a hatch ends the first step, closing it starts the second, and
 * choosing a companion ends the guide and records that through SetMarkerSeen.
 */
#include "menus/companions/character_unlock_marker.h"

#include "core/character_progress.h"

namespace fern::ui {

using core::CharacterProgress;

namespace {

void EnableControl(const platform::Ref<platform::Behaviour>& control, bool enabled) {
    if (control) control->SetEnabled(enabled);
}

void ShowMarker(const platform::Ref<platform::GameObject>& marker, bool shown) {
    if (marker) marker->SetActive(shown);
}

}  // namespace

void CharacterUnlockMarker::OnEnable() {
    if (!CharacterProgress::IsFirstDrawDone()) {
        ShowMarker(drawMarker, true);
        // Stays disabled through the whole hatch; OnCompanionChosen is what enables it again.
        EnableControl(controlA, false);
    }
    CharacterProgress::HatchPanelToggled.Add(this, &CharacterUnlockMarker::OnHatchPanelToggled);
    CharacterProgress::CompanionChosen.Add(this, &CharacterUnlockMarker::OnCompanionChosen);
}

void CharacterUnlockMarker::OnDisable() {
    CharacterProgress::HatchPanelToggled.Remove(this, &CharacterUnlockMarker::OnHatchPanelToggled);
    CharacterProgress::CompanionChosen.Remove(this, &CharacterUnlockMarker::OnCompanionChosen);
}

void CharacterUnlockMarker::OnHatchPanelToggled(bool shown) {
    if (shown) {
        ShowMarker(drawMarker, false);
        return;
    }
    // Later hatches raise the same event, so without this check the guide would return after each
    // one.
    if (CharacterProgress::IsMarkerSeen()) return;
    ShowMarker(chooseMarker, true);
    EnableControl(controlB, false);
    EnableControl(controlC, false);
}

void CharacterUnlockMarker::OnCompanionChosen() {
    if (CharacterProgress::IsMarkerSeen()) return;
    ShowMarker(chooseMarker, false);
    EnableControl(controlA, true);
    EnableControl(controlB, true);
    EnableControl(controlC, true);
    // Saved last, once the controls are back, because from then on both handlers leave them
    // untouched.
    CharacterProgress::SetMarkerSeen();
}

}  // namespace fern::ui
