#include "services/ads_manager.h"

#include "platform/services/vungle_service.h"

namespace fern::services {

void AdsManager::Init() {
    if (initialised) return;
    platform::VungleService::Start(VungleAppId);
    platform::ChartboostService::CacheRewardedVideo(RewardedLocation);
    initialised = true;
}

void AdsManager::RestoreProcessStart() {
    initialised = false;
}

}  // namespace fern::services
