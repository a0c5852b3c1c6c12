/*
 * Starts rewarded-video services, picks one with a video ready to show, and turns the volume back
 * up when the video ends. Unity Ads reports through a callback passed with each show, while Vungle
 * and Chartboost report through events subscribed in Listen. These paths meet in RestoreSound, but
 * UnityAdFinished is raised for a Unity Ads video alone. Two static flags record whether the
 * services were started and the handlers subscribed.
 */
#include "services/ads_manager.h"

#include <string>

#include "platform/audio/audio_listener.h"
#include "platform/base/log.h"
#include "platform/services/unity_ads_service.h"
#include "platform/services/vungle_service.h"

namespace fern::services {

using platform::ShowResult;

void AdsManager::Init() {
    Listen();
    if (initialised) return;
    platform::VungleService::Start(VungleAppId);
    platform::ChartboostService::CacheRewardedVideo(RewardedLocation);
    initialised = true;
}

void AdsManager::Listen() {
    // The flag keeps the handlers from being added twice, since both Init and ShowRewardedAd call
    // this.
    if (listening) return;
    listening = true;
    platform::VungleService::AdFinished.Add(&AdsManager::OnVungleAdFinished);
    platform::VungleService::AdPlayFailed.Add(&AdsManager::OnVungleAdFailed);
    platform::ChartboostService::DidDismissRewardedVideo.Add(&AdsManager::OnChartboostDismissed);
}

bool AdsManager::IsRewardedAdReady() {
    return platform::VungleService::IsAdAvailable() ||
           platform::ChartboostService::HasRewardedVideo(RewardedLocation) ||
           platform::UnityAdsService::IsReady(RewardedZoneId);
}

bool AdsManager::ShowRewardedAd() {
    // Subscribes even if Init has not run, so the end of a Vungle or Chartboost video still
    // restores the volume.
    Listen();
    if (platform::UnityAdsService::IsReady(RewardedZoneId)) {
        platform::UnityAdsService::Show(RewardedZoneId, {.resultCallback = &AdsManager::OnUnityAdsResult});
        return true;
    }
    if (platform::VungleService::IsAdAvailable()) {
        platform::VungleService::PlayAd(false, {}, vungleOrientation);
        return true;
    }
    if (platform::ChartboostService::HasRewardedVideo(RewardedLocation)) {
        platform::ChartboostService::ShowRewardedVideo(RewardedLocation);
        return true;
    }
    return false;
}

void AdsManager::OnUnityAdsResult(ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            platform::Log::Error(std::string(AdFailedLog));
            break;
        case ShowResult::Skipped:
            platform::Log::Info(std::string(AdSkippedLog));
            break;
        case ShowResult::Finished:
            platform::Log::Info(std::string(AdFinishedLog));
            break;
        // Any other result neither restores the sound nor raises the event.
        default:
            return;
    }
    RestoreSound();
    if (result == ShowResult::Finished) UnityAdFinished.Raise();
}

void AdsManager::OnVungleAdFinished(platform::VungleAdFinishedArgs) {
    RestoreSound();
}

void AdsManager::OnVungleAdFailed() {
    RestoreSound();
}

// Raised however the video ended, also when it was skipped or never played through.
void AdsManager::OnChartboostDismissed(std::string) {
    RestoreSound();
}

// The watch button muted the game for the video; whatever became of it, the sound comes back.
void AdsManager::RestoreSound() {
    platform::AudioListener::SetVolume(1.0f);
}

void AdsManager::RestoreProcessStart() {
    // With both flags down, the next Init starts the services and subscribes again.
    initialised = false;
    listening = false;
}

}  // namespace fern::services
