#include "platform/services/unity_ads_service.h"

#include <utility>

#include "platform/base/log.h"
#include "platform/services/services.h"
#include "platform/services/stand_in_state.h"

namespace fern::platform {

namespace {

struct State {
    UnityAdsService::Config config;
    std::vector<UnityAdsService::Request> requests;
    bool showing = false;
};

constexpr auto Current = StandInState<State>;

}  // namespace

bool UnityAdsService::IsReady(std::string_view placementId) {
    State& state = Current();
    const bool ready = state.config.ready && !state.showing && !placementId.empty();
    state.requests.push_back({RequestKind::IsReady, std::string(placementId), ready});
    return ready;
}

void UnityAdsService::Show(std::string_view placementId, ShowOptions options) {
    State& state = Current();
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
    Services::Post([starts, result, callback = std::move(options.resultCallback)] {
        if (starts) Current().showing = false;
        if (callback) callback(result);
    });
}

bool UnityAdsService::isShowing() {
    return Current().showing;
}

UnityAdsService::Config& UnityAdsService::config() {
    return Current().config;
}

const std::vector<UnityAdsService::Request>& UnityAdsService::requests() {
    return Current().requests;
}

}  // namespace fern::platform
