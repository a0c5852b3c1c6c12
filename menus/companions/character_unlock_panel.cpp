/*
 * Asks for confirmation before a companion is released and then empties its slot. The
 * CompanionRemoved event serves twice: with cleared false it is a request that opens the dialog
 * and fills pendingSlot, with cleared true it reports that the slot was emptied. Confirm works on
 * pendingSlot, and Close only puts the dialog away.
 */
#include "menus/companions/character_unlock_panel.h"

#include <string>

#include "core/audio_hub.h"
#include "core/character_progress.h"
#include "core/ui_utils.h"
#include "menus/companions/character_shop_panel.h"
#include "platform/base/log.h"
#include "platform/objects/game_object.h"
#include "widgets/texts.h"

namespace fern::ui {

using core::CharacterProgress;

namespace {

void UnlockPanelClick() {
    core::AudioHub::PlaySfx(Texts::clickSound, core::SfxVolume(1.0f), core::SfxPitch(1.0f), false, 0.0f);
}

}  // namespace

void CharacterUnlockPanel::Awake() {
    companionStage = platform::GameObject::Find(CharacterShopPanel::companionStageName);
}

void CharacterUnlockPanel::OnEnable() {
    CharacterProgress::CompanionRemoved.Add(this, &CharacterUnlockPanel::OnCompanionRemoved);
}

void CharacterUnlockPanel::OnDisable() {
    CharacterProgress::CompanionRemoved.Remove(this, &CharacterUnlockPanel::OnCompanionRemoved);
}

void CharacterUnlockPanel::OnCompanionRemoved(int slot, bool cleared) {
    // Confirm raises this event itself with cleared true; without this return the dialog would
    // reopen for the slot just emptied.
    if (cleared) return;
    pendingSlot = slot;
    if (confirmPanel) confirmPanel->SetActive(true);
    if (backdrop) StartCoroutine(core::UiUtils::FadeRoutine(backdrop.get(), backdropAlpha));
    if (companionStage) companionStage->SetActive(false);
}

void CharacterUnlockPanel::Close() {
    if (confirmPanel) confirmPanel->SetActive(false);
    if (backdrop) StartCoroutine(core::UiUtils::FadeRoutine(backdrop.get(), 0.0f));
    UnlockPanelClick();
    if (companionStage) companionStage->SetActive(true);
}

// A battle choice left on an emptied slot would send the released companion into the next battle.
void CharacterUnlockPanel::ClearBattleChoiceOf(int slot) {
    // Slot 0 means no choice. With slot 2 chosen for battle, releasing slot 3 changes nothing
    // here, while releasing slot 2 resets the choice.
    if (slot == 0 || slot != CharacterProgress::GetBattleSlot()) return;
    CharacterProgress::SetBattleSlot(0);
    CharacterProgress::SetBattleKind(0);
    CharacterProgress::SetBattleGrade(1.0f);
    platform::Log::Info("CharacterUnlockPanel: the battle companion of slot " + std::to_string(slot) +
                        " was released; no companion is chosen for battle");
    // Raised after the values are reset, so CharacterPreviewTween reads kind 0 and hides its
    // marker.
    CharacterProgress::RaiseCompanionChosen();
}

void CharacterUnlockPanel::Confirm() {
    // The slot is emptied before any event goes out, so listeners that read the progress no longer
    // find the companion there.
    CharacterProgress::ClearSlot(pendingSlot);
    ClearBattleChoiceOf(pendingSlot);
    CharacterProgress::RaiseCompanionRemoved(pendingSlot, true);
    Close();
    CharacterProgress::RaiseCompanionListChanged();
    UnlockPanelClick();
}

// Makes both dialog actions callable by name; these strings must match the names the callers use.
void CharacterUnlockPanel::RegisterMethods(platform::MethodTable& table) {
    table.Method("Close", &CharacterUnlockPanel::Close);
    table.Method("Confirm", &CharacterUnlockPanel::Confirm);
}

}  // namespace fern::ui
