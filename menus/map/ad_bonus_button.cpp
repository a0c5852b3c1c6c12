/*
 * Switches the stage entry view between watch, not-ready and granted states, and grants the XP
 * boost when a rewarded video completes. Selecting a stage picks the state; WatchAd starts a
 * video, and whichever ad service played it reports back through its own event. Those handlers all
 * end in OnAdFinished, which shows the granted state and records the boost in GameState. The event
 * subscriptions last only while the button is enabled.
 */
#include "menus/map/ad_bonus_button.h"

#include "core/event_hub.h"
#include "core/game_state.h"
#include "core/save_store.h"
#include "platform/audio/audio_listener.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/services/chartboost_service.h"
#include "platform/services/vungle_service.h"
#include "platform/sprite/tk2d_ui_item.h"
#include "services/ads_manager.h"

namespace fern::ui {

namespace {

constexpr platform::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

void ShowIf(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void AdBonusButton::Awake() {
    // The first live button keeps the handle; a later one takes it only once that handle is empty.
    if (!instance) instance = this;
    if (!touch) touch = GetComponent<platform::Tk2dUIItem>();
}

void AdBonusButton::OnEnable() {
    core::EventHub::StageSelected.Add(this, &AdBonusButton::OnStageSelected);
    services::AdsManager::UnityAdFinished.Add(this, &AdBonusButton::OnUnityAdFinished);
    platform::VungleService::AdFinished.Add(this, &AdBonusButton::OnVungleAdFinished);
    platform::ChartboostService::DidCompleteRewardedVideo.Add(this,
                                                              &AdBonusButton::OnChartboostRewardCompleted);
}

// Mirrors OnEnable pair by pair: an event added there needs its removal here, or it would still
// reach a disabled button.
void AdBonusButton::OnDisable() {
    core::EventHub::StageSelected.Remove(this, &AdBonusButton::OnStageSelected);
    services::AdsManager::UnityAdFinished.Remove(this, &AdBonusButton::OnUnityAdFinished);
    platform::VungleService::AdFinished.Remove(this, &AdBonusButton::OnVungleAdFinished);
    platform::ChartboostService::DidCompleteRewardedVideo.Remove(this,
                                                                 &AdBonusButton::OnChartboostRewardCompleted);
}

void AdBonusButton::OnStageSelected(std::shared_ptr<core::StageRecord>) {
    // A boost held in either the save or the game state goes straight to the granted view, with no
    // video. That path also calls GrantXpBoost and raises grants_, so grants_ counts passes
    // through OnAdFinished, not videos watched.
    if (core::SaveStore::HasXpBoost() || core::GameState::HasXpBoost()) {
        OnAdFinished();
        return;
    }
    const bool ready = services::AdsManager::IsRewardedAdReady();
    ShowIf(watchObject, ready);
    ShowIf(notReadyObject, !ready);
    ShowIf(grantedObject, false);
    if (touch) touch->SetEnabled(ready);
    if (image) {
        // OnAdFinished turns the picture's object off, so it has to come back on for a stage that
        // still offers the video.
        image->gameObject()->SetActive(true);
        image->SetColor(ready ? platform::Color::white() : kGrey);
    }
}

void AdBonusButton::WatchAd() {
    // Muted while the video plays; the ads manager brings the sound back when it ends.
    platform::AudioListener::SetVolume(services::AdsManager::ShowRewardedAd() ? 0.0f : 1.0f);
}

// The ads manager calls the scene's button alone, never one that is gone.
void AdBonusButton::OnUnityAdFinished() {
    if (instance.get() == this) OnAdFinished();
}

// A video closed early earns nothing, but the sound comes back either way.
void AdBonusButton::OnVungleAdFinished(platform::VungleAdFinishedArgs args) {
    if (args.completedView) OnAdFinished();
    platform::AudioListener::SetVolume(1.0f);
}

void AdBonusButton::OnChartboostRewardCompleted(std::string, int) {
    OnAdFinished();
    platform::AudioListener::SetVolume(1.0f);
}

void AdBonusButton::OnAdFinished() {
    if (image) image->gameObject()->SetActive(false);
    ShowIf(watchObject, false);
    ShowIf(notReadyObject, false);
    ShowIf(grantedObject, true);
    platform::AudioListener::SetVolume(1.0f);
    core::GameState::GrantXpBoost();
    ++grants_;
}

void AdBonusButton::RegisterMethods(platform::MethodTable& table) {
    table.Method("WatchAd", &AdBonusButton::WatchAd);
}

}  // namespace fern::ui
