#pragma once

#include <string_view>

#include "platform/base/event.h"
#include "platform/base/statics.h"
#include "platform/services/chartboost_service.h"
#include "platform/services/show_result.h"
#include "platform/services/vungle_service.h"

namespace fern::services {

// The three rewarded-video services behind static operations. Unity Ads is started by the engine's add-on
// from its own settings; the other two are started here, once per process.
struct AdsManager {
    static constexpr std::string_view VungleAppId = "fernhollow-vungle";
    static constexpr std::string_view RewardedZoneId = "rewardedVideo";
    static constexpr std::string_view RewardedLocation = platform::ChartboostLocation::Default;
    static constexpr std::string_view AdFinishedLog = "Ads: the rewarded video was watched to its end";
    static constexpr std::string_view AdSkippedLog = "Ads: the rewarded video was skipped";
    static constexpr std::string_view AdFailedLog = "Ads: the rewarded video failed to show";
    // Vungle's landscape orientation.
    static constexpr int vungleOrientation = 6;

    // Starts Vungle and asks Chartboost to cache a rewarded video; only the first call of the process acts.
    static void Init();
    // Vungle first, then Chartboost, then Unity Ads.
    static bool IsRewardedAdReady();
    // Shows one video, Unity Ads first, then Vungle, then Chartboost; false when none had one, so no end
    // will follow.
    static bool ShowRewardedAd();
    static void OnUnityAdsResult(platform::ShowResult result);

    // A Unity Ads video watched to its end, raised once the sound is back: the ad bonus button of the
    // scene grants the boost. Vungle and Chartboost completions reach the button from their plugins.
    inline static platform::Event<> UnityAdFinished;

    inline static bool initialised = false;

private:
    static void Listen();
    static void OnVungleAdFinished(platform::VungleAdFinishedArgs args);
    static void OnVungleAdFailed();
    static void OnChartboostDismissed(std::string location);
    static void RestoreSound();

    inline static bool listening = false;
    static void RestoreProcessStart();
    inline static const bool registered = platform::Statics::Register(&RestoreProcessStart);
};

}  // namespace fern::services
