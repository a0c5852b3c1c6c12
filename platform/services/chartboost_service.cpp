/*
 * Plays the part of a rewarded-video network. A cache request adds a location, showing uses it up,
 * and the answers come later through Services::Post. Calls are recorded as requests, and the state
 * is fetched anew inside each posted callback instead of being held across the wait.
 */
#include "platform/services/chartboost_service.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/services/services.h"
#include "platform/services/stand_in_state.h"

namespace fern::platform {

namespace {

struct ChartboostState {
    ChartboostService::Config config;
    std::vector<ChartboostService::Request> requests;
    std::vector<std::string> cached;
    bool showing = false;
};

constexpr auto ChartboostCurrent = StandInState<ChartboostState>;

bool IsCached(std::string_view location) {
    const auto& cached = ChartboostCurrent().cached;
    return std::find(cached.begin(), cached.end(), location) != cached.end();
}

// The network answers a cache request later; with no video to give the location stays empty.
void PostCache(std::string location) {
    // The callback owns its copy of the location, since it runs after the caller's text may be
    // gone.
    Services::Post([location = std::move(location)] {
        // Read when the answer runs, so a change of hasFill made after the request still counts.
        if (!ChartboostCurrent().config.hasFill) {
            Log::Info("Chartboost: no rewarded video to cache");
            return;
        }
        // Two requests for one location can be waiting at once; the check keeps it from being
        // listed twice.
        if (!IsCached(location)) ChartboostCurrent().cached.push_back(location);
    });
}

}  // namespace

void ChartboostService::CacheRewardedVideo(std::string_view location) {
    // Recorded before the check, so a request without a location is listed too.
    ChartboostCurrent().requests.push_back({RequestKind::CacheRewardedVideo, std::string(location)});
    if (location.empty()) {
        Log::Warning("Chartboost: cache request without a location; ignored");
        return;
    }
    PostCache(std::string(location));
}

bool ChartboostService::HasRewardedVideo(std::string_view location) {
    ChartboostState& state = ChartboostCurrent();
    // While a video is showing no location is ready, not even a cached one.
    const bool ready = !state.showing && IsCached(location);
    state.requests.push_back({RequestKind::HasRewardedVideo, std::string(location), ready});
    return ready;
}

void ChartboostService::ShowRewardedVideo(std::string_view location) {
    ChartboostState& state = ChartboostCurrent();
    const bool starts = !state.showing && IsCached(location);
    state.requests.push_back({RequestKind::ShowRewardedVideo, std::string(location), starts});
    if (!starts) {
        Log::Warning("Chartboost: no rewarded video cached at the location");
        return;
    }
    // The video is used up as it starts, so showing again at this location needs a new cache
    // request.
    std::erase(state.cached, location);
    state.showing = true;
    Log::Info("Chartboost: showing a rewarded video");
    // The result and reward are fixed at the start, so changing them while the video shows affects
    // only later ones. autoCache is read when it ends.
    Services::Post(
        [location = std::string(location), result = state.config.nextResult, reward = state.config.reward] {
            ChartboostState& now = ChartboostCurrent();
            // Cleared before the events are raised, so a handler can already show a video cached
            // at another location.
            now.showing = false;
            if (now.config.autoCache) PostCache(location);
            // Completion comes before dismissal; any result other than Finished raises the
            // dismissal alone.
            if (result == ShowResult::Finished) DidCompleteRewardedVideo.Raise(location, reward);
            DidDismissRewardedVideo.Raise(location);
        });
}

ChartboostService::Config& ChartboostService::config() {
    return ChartboostCurrent().config;
}

const std::vector<ChartboostService::Request>& ChartboostService::requests() {
    return ChartboostCurrent().requests;
}

}  // namespace fern::platform
