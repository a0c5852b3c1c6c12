#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/event.h"
#include "platform/services/show_result.h"

namespace fern::platform {

struct VungleAdFinishedArgs {
    // False when the player closed the video before its end.
    bool completedView = false;
    bool callToActionClicked = false;
};

// Stand-in of the Vungle plugin. It acts on iPhone and iPad only: elsewhere Start does nothing and no ad is
// ever available. A test or the runner sets whether an ad is available and how the next one ends; every call
// is recorded (the application id too, which is never written to the log).
struct VungleService {
    struct Config {
        bool adAvailable = true;
        ShowResult nextResult = ShowResult::Finished;
    };
    enum class RequestKind { Start, IsAdAvailable, PlayAd };
    struct Request {
        RequestKind kind{};
        // Start.
        std::string appId{};
        std::string secondAppId{};
        // PlayAd.
        bool incentivized = false;
        std::string user{};
        int orientation = 0;
        // IsAdAvailable: the answer given. Start and PlayAd: whether the plugin acted.
        bool answer = false;
    };

    static void Start(std::string_view appId, std::string_view secondAppId = {});
    static bool IsAdAvailable();
    // Plays an ad when one is available; AdFinished follows at a later frame step unless the ad failed.
    static void PlayAd(bool incentivized, std::string_view user, int orientation);
    static bool started();

    // Raised when a played ad closes, finished or skipped.
    inline static Event<VungleAdFinishedArgs> AdFinished;
    // Raised instead when a played ad could not be shown after all.
    inline static Event<> AdPlayFailed;

    static Config& config();
    static const std::vector<Request>& requests();
};

}  // namespace fern::platform
