#include "platform/services/vungle_service.h"

#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/services/services.h"
#include "platform/services/stand_in_state.h"

namespace fern::platform {

namespace {

struct State {
    VungleService::Config config;
    std::vector<VungleService::Request> requests;
    bool started = false;
    bool playing = false;
};

constexpr auto Current = StandInState<State>;

bool OnIos() {
    return Application::platform() == RuntimePlatform::IPhonePlayer;
}

bool Available() {
    const State& state = Current();
    return state.started && !state.playing && state.config.adAvailable && OnIos();
}

}  // namespace

void VungleService::Start(std::string_view appId, std::string_view secondAppId) {
    State& state = Current();
    Request request{RequestKind::Start, std::string(appId), std::string(secondAppId)};
    if (!OnIos()) {
        state.requests.push_back(request);
        return;
    }
    if (appId.empty()) {
        Log::Warning("Vungle: start without an application id; not started");
        state.requests.push_back(request);
        return;
    }
    state.started = true;
    request.answer = true;
    state.requests.push_back(request);
    Log::Info("Vungle started");
}

bool VungleService::IsAdAvailable() {
    const bool available = Available();
    Current().requests.push_back({.kind = RequestKind::IsAdAvailable, .answer = available});
    return available;
}

void VungleService::PlayAd(bool incentivized, std::string_view user, int orientation) {
    const bool plays = Available();
    State& state = Current();
    state.requests.push_back({.kind = RequestKind::PlayAd,
                              .incentivized = incentivized,
                              .user = std::string(user),
                              .orientation = orientation,
                              .answer = plays});
    if (!plays) {
        Log::Warning("Vungle: no ad available to play");
        return;
    }
    state.playing = true;
    const ShowResult result = state.config.nextResult;
    Log::Info("Vungle: playing an ad");
    Services::Post([result] {
        Current().playing = false;
        // A video that could not play never reaches the player, so it never closes either.
        if (result == ShowResult::Failed) return;
        AdFinished.Raise({.completedView = result == ShowResult::Finished, .callToActionClicked = false});
    });
}

bool VungleService::started() {
    return Current().started;
}

VungleService::Config& VungleService::config() {
    return Current().config;
}

const std::vector<VungleService::Request>& VungleService::requests() {
    return Current().requests;
}

}  // namespace fern::platform
