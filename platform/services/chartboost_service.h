#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/event.h"
#include "platform/services/show_result.h"

namespace fern::platform {

// The plugin's predefined locations, the names its dashboard knows.
struct ChartboostLocation {
    static constexpr std::string_view Default = "Default";
    static constexpr std::string_view Startup = "Startup";
    static constexpr std::string_view HomeScreen = "Home Screen";
    static constexpr std::string_view MainMenu = "Main Menu";
    static constexpr std::string_view GameScreen = "Game Screen";
    static constexpr std::string_view LevelStart = "Level Start";
    static constexpr std::string_view LevelComplete = "Level Complete";
    static constexpr std::string_view GameOver = "Game Over";
    static constexpr std::string_view Pause = "Pause";
    static constexpr std::string_view ItemStore = "Item Store";
    static constexpr std::string_view Settings = "Settings";
};

// Stand-in of the Chartboost plugin. A video must be cached at a location before it can be shown there;
// caching finishes at a later frame step when the network has a video to give (`hasFill`), and after a show
// the plugin caches the next one by itself when `autoCache` is set, as its default is. Every call is
// recorded.
struct ChartboostService {
    struct Config {
        bool hasFill = true;
        bool autoCache = true;
        ShowResult nextResult = ShowResult::Finished;
        int reward = 1;
    };
    enum class RequestKind { CacheRewardedVideo, HasRewardedVideo, ShowRewardedVideo };
    struct Request {
        RequestKind kind{};
        std::string location{};
        // HasRewardedVideo: the answer given. ShowRewardedVideo: whether a video started.
        bool answer = false;
    };

    static void CacheRewardedVideo(std::string_view location);
    static bool HasRewardedVideo(std::string_view location);
    // Shows the video cached at the location; a watched one raises DidCompleteRewardedVideo at a later frame
    // step, a skipped or failed one raises nothing.
    static void ShowRewardedVideo(std::string_view location);

    // Location and reward of a rewarded video watched to its end.
    inline static Event<std::string, int> DidCompleteRewardedVideo;
    // Location of a shown rewarded video that closed, however it ended; after DidCompleteRewardedVideo.
    inline static Event<std::string> DidDismissRewardedVideo;

    static Config& config();
    static const std::vector<Request>& requests();
};

}  // namespace fern::platform
