#pragma once

#include <string_view>

#include "platform/base/statics.h"
#include "platform/services/chartboost_service.h"

namespace fern::services {

// The three rewarded-video services behind static operations. Unity Ads is started by the engine's add-on
// from its own settings; the other two are started here, once per process.
struct AdsManager {
    static constexpr std::string_view VungleAppId = "fernhollow-vungle";
    static constexpr std::string_view RewardedLocation = platform::ChartboostLocation::Default;

    // Starts Vungle and asks Chartboost to cache a rewarded video; only the first call of the process acts.
    static void Init();

    inline static bool initialised = false;

private:
    static void RestoreProcessStart();
    inline static const bool registered = platform::Statics::Register(&RestoreProcessStart);
};

}  // namespace fern::services
