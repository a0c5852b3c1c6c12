#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/show_result.h"

namespace fern::platform {

struct ShowOptions {
    // Called once, at a later frame step, with how the video ended.
    std::function<void(ShowResult)> resultCallback{};
};

// Stand-in of the engine's Unity Ads add-on, which starts itself from the project's settings. A test or the
// runner sets whether a video is ready and how the next one ends; every call is recorded.
struct UnityAdsService {
    struct Config {
        bool ready = true;
        ShowResult nextResult = ShowResult::Finished;
    };
    enum class RequestKind { IsReady, Show };
    struct Request {
        RequestKind kind{};
        std::string placementId{};
        // IsReady: the answer given. Show: whether a video started.
        bool answer = false;
    };

    // True when the placement can show a video now; never while one is showing.
    static bool IsReady(std::string_view placementId);
    // Shows a video; the options' callback gets its result at a later frame step (Failed when none was
    // ready).
    static void Show(std::string_view placementId, ShowOptions options);
    static bool isShowing();

    static Config& config();
    static const std::vector<Request>& requests();
};

}  // namespace fern::platform
