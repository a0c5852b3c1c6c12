/*
 * Plays ads from configured answers, with started and playing as the state the calls share. Start
 * must succeed before an ad can be available; PlayAd then sets playing and posts a step that
 * clears it and raises one of the two events. Requests are recorded with their outcome, refused
 * ones too.
 */
#include "platform/services/vungle_service.h"

#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/services/services.h"
#include "platform/services/stand_in_state.h"

namespace fern::platform {

namespace {

struct VungleState {
    VungleService::Config config;
    std::vector<VungleService::Request> requests;
    bool started = false;
    bool playing = false;
};

constexpr auto VungleCurrent = StandInState<VungleState>;

bool OnIos() {
    return Application::platform() == RuntimePlatform::IPhonePlayer;
}

// Shared by IsAdAvailable and PlayAd so that both give the same answer. A second PlayAd before the
// posted step runs fails here on playing and raises neither event.
bool Available() {
    const VungleState& state = VungleCurrent();
    return state.started && !state.playing && state.config.adAvailable && OnIos();
}

}  // namespace

void VungleService::Start(std::string_view appId, std::string_view secondAppId) {
    VungleState& state = VungleCurrent();
    Request request{RequestKind::Start, std::string(appId), std::string(secondAppId)};
    // Checked before the id, so on other platforms even an empty id is recorded without a warning;
    // the request keeps its default answer of false.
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
    VungleCurrent().requests.push_back({.kind = RequestKind::IsAdAvailable, .answer = available});
    return available;
}

void VungleService::PlayAd(bool incentivized, std::string_view user, int orientation) {
    const bool plays = Available();
    VungleState& state = VungleCurrent();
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
    // Read now, so a change to nextResult before the posted step does not alter how this ad ends.
    const ShowResult result = state.config.nextResult;
    Log::Info("Vungle: playing an ad");
    Services::Post([result] {
        // Cleared before either event is raised, so a handler can call PlayAd again at once.
        VungleCurrent().playing = false;
        // A video that could not play never reaches the player, so it never closes either.
        if (result == ShowResult::Failed) {
            AdPlayFailed.Raise();
            return;
        }
        AdFinished.Raise({.completedView = result == ShowResult::Finished, .callToActionClicked = false});
    });
}

bool VungleService::started() {
    return VungleCurrent().started;
}

VungleService::Config& VungleService::config() {
    return VungleCurrent().config;
}

const std::vector<VungleService::Request>& VungleService::requests() {
    return VungleCurrent().requests;
}

}  // namespace fern::platform
