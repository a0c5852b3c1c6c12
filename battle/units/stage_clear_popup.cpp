/*
 * Runs the end of a battle from three game events. AllWavesCleared starts ClearRoutine, which
 * slows time, raises the later clear steps one by one with waits between them, and then brings in
 * the chests. An opened chest swaps two objects and, half a second later, slides in the buttons
 * and marks the stage cleared. A defeat goes straight to the backdrop and the buttons. The two
 * OnResultButton methods are called when tweens complete and pass the news on as events.
 */
#include "battle/units/stage_clear_popup.h"

#include "battle/units/battle_names.h"
#include "core/audio_hub.h"
#include "core/game_events.h"
#include "core/game_state.h"
#include "core/save_store.h"
#include "core/ui_utils.h"
#include "platform/base/random.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

using core::ClearStep;
using core::GameEvents;
using core::GameState;
using platform::EaseType;
using platform::Time;
using platform::Tweens;
using platform::Vector3;
using platform::WaitForSeconds;

namespace {

constexpr float kVictoryVolume = 0.8f;

}  // namespace

void StageClearPopup::Start() {
    if (chestRow) chestRow->gameObject()->SetActive(false);
}

void StageClearPopup::OnEnable() {
    GameEvents::StageClearStep.Add(this, &StageClearPopup::OnStageResult);
    GameEvents::ChestOpened.Add(this, &StageClearPopup::SwapAfterDelay);
    GameEvents::PartyDefeated.Add(this, &StageClearPopup::PopInPanel);
}

void StageClearPopup::OnDisable() {
    GameEvents::StageClearStep.Remove(this, &StageClearPopup::OnStageResult);
    GameEvents::ChestOpened.Remove(this, &StageClearPopup::SwapAfterDelay);
    GameEvents::PartyDefeated.Remove(this, &StageClearPopup::PopInPanel);
}

// ClearRoutine raises its own steps on the event this method listens to, so they come back here.
// Reacting to AllWavesCleared alone keeps the routine from starting itself again.
void StageClearPopup::OnStageResult(ClearStep step) {
    if (step == ClearStep::AllWavesCleared) StartCoroutine(ClearRoutine());
}

platform::Routine StageClearPopup::ClearRoutine() {
    Time::SetTimeScale(slowScale);
    co_await WaitForSeconds(slowWait);
    co_await RampTimeScale();
    co_await WaitForSeconds(slowWait);
    // Full speed from here on, also after a double-speed setting.
    Time::SetTimeScale(1.0f);
    core::AudioHub::PlaySfx(BattleNames::victoryClip, core::SfxVolume{kVictoryVolume}, core::SfxPitch{1.0f},
                            false, 0.0f);
    ShowResultPanel();
    co_await WaitForSeconds(resultWait);
    GameEvents::RaiseStageClearStep(ClearStep::VictoryPose);
    co_await WaitForSeconds(poseWait);
    GameEvents::RaiseStageClearStep(ClearStep::ProgressSaved);
    GameEvents::RaiseFieldReset();
    co_await WaitForSeconds(savedWait);
    GameEvents::RaiseStageClearStep(ClearStep::XpShared);
    co_await WaitForSeconds(sharedWait);
    // Read only after XpShared and its wait, so listeners have had time to set it. From full speed
    // to the chests the waits add up to 1.0 + 1.5 + 0.5 + 1.5 = 4.5 seconds, or 5.5 with a
    // level-up.
    if (GameState::heroLevelledUp) co_await WaitForSeconds(levelUpWait);
    StartCoroutine(core::UiUtils::FadeRoutine(backdrop.get(), victoryAlpha));
    ShowChests();
    if (!core::SaveStore::HasXpBoost()) GameState::ClearXpBoost();
}

// Single precision, as the clock keeps it: from 0.01 six steps, ending at 0.07.
platform::Routine StageClearPopup::RampTimeScale() {
    // Rounding leaves the fifth sum just under 0.06f, which is why a sixth step runs.
    while (Time::timeScale() < rampEnd) {
        Time::SetTimeScale(Time::timeScale() + rampStep);
        co_await platform::WaitForNextFrame{};
    }
}

void StageClearPopup::ShowResultPanel() {
    if (resultPanel) resultPanel->SetActive(true);
}

void StageClearPopup::ShowChests() {
    if (chestRow) {
        chestRow->gameObject()->SetActive(true);
        // Only y changes: the row keeps its x and z and slides to height 0. Without a row the
        // chests below are still started, but OnResultButton2 is not called.
        Vector3 to = chestRow->localPosition();
        to.y = 0.0f;
        Tweens::To(chestRow.get(), rowSeconds, "localPosition", to,
                   {.ease = EaseType::EaseOutQuad, .onComplete = [this] { OnResultButton2(); }});
    }
    // The draw comes before the chest routines, so holdsItem is settled by the time a chest is
    // shown. Chest 0 waits 0.15 seconds, chest 1 waits 0.30, and so on.
    MarkChestWithItem();
    for (std::size_t i = 0; i < chests.size(); ++i)
        StartCoroutine(ChestRoutine(chests[i], static_cast<float>(i + 1) * chestStagger));
}

// With no chest in the row there is nothing to draw for.
void StageClearPopup::MarkChestWithItem() {
    if (chests.empty()) return;
    const int chosen = platform::Random::Range(0, static_cast<int>(chests.size()));
    // If the drawn entry is an empty handle, no chest gets the item; there is no second draw.
    if (BattleChest* chest = chests[static_cast<std::size_t>(chosen)].get()) chest->holdsItem = true;
}

// The handle is a by-value parameter, so it lives in the coroutine's frame across the wait, and it
// is tested only afterwards, when the chest is about to be used.
platform::Routine StageClearPopup::ChestRoutine(platform::Ref<BattleChest> chest, float delay) {
    co_await WaitForSeconds(delay);
    if (chest) chest->Show();
}

void StageClearPopup::PopInPanel() {
    StartCoroutine(core::UiUtils::FadeRoutine(backdrop.get(), defeatAlpha));
    SlideInButtons(false, defeatSlideDelay);
}

void StageClearPopup::SwapAfterDelay() {
    // Looked up by name, so the string must match the one in RegisterMethods. The swap below
    // happens at once; only MarkStageDone is delayed.
    Invoke("MarkStageDone", swapDelay);
    if (swapA) swapA->SetActive(false);
    if (swapB) swapB->SetActive(true);
}

void StageClearPopup::MarkStageDone() {
    SlideInButtons(true, 0.0f);
    // The stage is marked while the buttons are still sliding, so it already counts as cleared
    // when the slide completes 0.35 seconds later and OnResultButton1 raises its event. A current
    // stage must be set.
    GameState::currentStage->MarkCleared();
}

void StageClearPopup::SlideInButtons(bool callOn, float delay) {
    if (!buttonsPanel) return;
    platform::TweenParams params{.ease = EaseType::EaseOutQuad, .delay = delay};
    // The defeat path passes false: its buttons slide in without raising the event.
    if (callOn) params.onComplete = [this] { OnResultButton1(); };
    Tweens::To(buttonsPanel.get(), slideSeconds, "localPosition", Vector3::zero(), std::move(params));
}

void StageClearPopup::OnResultButton1() {
    GameEvents::RaiseResultButton1Pressed();
}

void StageClearPopup::OnResultButton2() {
    GameEvents::RaiseResultButton2Pressed();
}

void StageClearPopup::RegisterMethods(platform::MethodTable& table) {
    table.Method("MarkStageDone", &StageClearPopup::MarkStageDone);
}

}  // namespace fern::battle
