/*
 * Answers rewarded-video calls from the stored configuration. IsReady and Show apply the same test
 * and record the answer they gave; Show then takes the configured result and posts one step that
 * delivers it. The showing flag lasts from a started Show to that step, so a second Show in
 * between is refused and its callback gets Failed.
 */
#include "platform/services/unity_ads_service.h"

#include <utility>

#include "platform/base/log.h"
#include "platform/services/services.h"
#include "platform/services/stand_in_state.h"

namespace fern::platform {

namespace {

struct AdsState {
    UnityAdsService::Config config;
    std::vector<UnityAdsService::Request> requests;
    bool showing = false;
};

constexpr auto AdsCurrent = StandInState<AdsState>;

}  // namespace

bool UnityAdsService::IsReady(std::string_view placementId) {
    AdsState& state = AdsCurrent();
    const bool ready = state.config.ready && !state.showing && !placementId.empty();
    state.requests.push_back({RequestKind::IsReady, std::string(placementId), ready});
    return ready;
}

void UnityAdsService::Show(std::string_view placementId, ShowOptions options) {
    AdsState& state = AdsCurrent();
    const bool starts = state.config.ready && !state.showing && !placementId.empty();
    state.requests.push_back({RequestKind::Show, std::string(placementId), starts});
    ShowResult result = ShowResult::Failed;
    if (starts) {
        state.showing = true;
        result = state.config.nextResult;
        Log::Info("Unity Ads: showing a rewarded video");
    } else {
        Log::Warning("Unity Ads: no video ready to show");
    }
    // The flag is cleared before the callback so that the callback can start another video. A
    // refused Show leaves the flag alone, because it may belong to a video still showing.
    Services::Post([starts, result, callback = std::move(options.resultCallback)] {
        if (starts) AdsCurrent().showing = false;
        if (callback) callback(result);
    });
}

bool UnityAdsService::isShowing() {
    return AdsCurrent().showing;
}

UnityAdsService::Config& UnityAdsService::config() {
    return AdsCurrent().config;
}

const std::vector<UnityAdsService::Request>& UnityAdsService::requests() {
    return AdsCurrent().requests;
}

}  // namespace fern::platform
