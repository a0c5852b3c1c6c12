/*
 * Checks the requests that AdsManager::Init sends to the Vungle and Chartboost services, which
 * record them for inspection. Init is called directly, and the tests then read the recorded
 * requests and the state of each service.
 */
#include "services/ads_manager.h"

#include <gtest/gtest.h>

#include "platform/base/application.h"
#include "platform/services/chartboost_service.h"
#include "platform/services/vungle_service.h"
#include "tests/support/engine_fixture.h"

namespace fern::services {
namespace {

using platform::ChartboostService;
using platform::VungleService;

class AdsManagerTest : public test::EngineTest {};

TEST_F(AdsManagerTest, StartsVungleAndCachesAChartboostVideoOnlyOnce) {
    AdsManager::Init();
    // The second call must add nothing, so each list below still holds one request.
    AdsManager::Init();

    ASSERT_EQ(VungleService::requests().size(), 1u);
    EXPECT_EQ(VungleService::requests()[0].kind, VungleService::RequestKind::Start);
    EXPECT_EQ(VungleService::requests()[0].appId, AdsManager::VungleAppId);
    EXPECT_EQ(VungleService::requests()[0].secondAppId, "");
    EXPECT_TRUE(VungleService::started());
    ASSERT_EQ(ChartboostService::requests().size(), 1u);
    EXPECT_EQ(ChartboostService::requests()[0].kind, ChartboostService::RequestKind::CacheRewardedVideo);
    EXPECT_EQ(ChartboostService::requests()[0].location, AdsManager::RewardedLocation);
    EXPECT_TRUE(AdsManager::initialised);
}

TEST_F(AdsManagerTest, OffIosVungleIsNotStartedButChartboostStillCaches) {
    // The platform has to be set before Init, which decides by it whether to start Vungle.
    platform::Application::SetPlatform(platform::RuntimePlatform::Android);
    AdsManager::Init();
    // Frames run first so that the cache request can complete before the video is asked for.
    RunFrames(2);

    EXPECT_FALSE(VungleService::started());
    EXPECT_TRUE(ChartboostService::HasRewardedVideo(AdsManager::RewardedLocation));
}

}  // namespace
}  // namespace fern::services
