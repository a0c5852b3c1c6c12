#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/application.h"
#include "platform/services/chartboost_service.h"
#include "platform/services/unity_ads_service.h"
#include "platform/services/vungle_service.h"
#include "tests/support/engine_fixture.h"

namespace fern::platform {
namespace {

constexpr std::string_view Placement = "rewardedVideo";
constexpr std::string_view VungleId = "vungle-app-4711";

// These have static storage so that plain functions and a lambda without captures can append to
// them.
std::vector<ShowResult> unityResults;
std::vector<VungleAdFinishedArgs> vungleFinished;
std::vector<std::pair<std::string, int>> chartboostCompleted;

void OnVungleFinished(VungleAdFinishedArgs args) {
    vungleFinished.push_back(args);
}
void OnChartboostCompleted(std::string location, int reward) {
    chartboostCompleted.emplace_back(location, reward);
}

class AdServicesTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The vectors outlive each fixture object, so results of an earlier test would otherwise
        // be counted in this one.
        unityResults.clear();
        vungleFinished.clear();
        chartboostCompleted.clear();
        VungleService::AdFinished.Add(&OnVungleFinished);
        ChartboostService::DidCompleteRewardedVideo.Add(&OnChartboostCompleted);
    }

    static ShowOptions RecordingOptions() {
        return {.resultCallback = [](ShowResult result) { unityResults.push_back(result); }};
    }
};

TEST_F(AdServicesTest, UnityAdsAnswersTheConfiguredResultOnceAtTheNextFrame) {
    struct Case {
        bool ready;
        ShowResult next;
        ShowResult expected;
    };
    // The last row shows that readiness wins over the configured result: Finished is configured,
    // but a service that is not ready answers Failed.
    const Case cases[] = {{true, ShowResult::Finished, ShowResult::Finished},
                          {true, ShowResult::Skipped, ShowResult::Skipped},
                          {true, ShowResult::Failed, ShowResult::Failed},
                          {false, ShowResult::Finished, ShowResult::Failed}};
    for (const Case& c : cases) {
        // Ready rows add 10, so the two rows that expect Failed still get different trace numbers.
        SCOPED_TRACE(static_cast<int>(c.expected) + 10 * c.ready);
        unityResults.clear();
        // Assigning a whole new config also returns the fields not named here to their defaults,
        // so no setting leaks from one row to the next.
        UnityAdsService::config() = {.ready = c.ready, .nextResult = c.next};
        EXPECT_EQ(UnityAdsService::IsReady(Placement), c.ready);
        UnityAdsService::Show(Placement, RecordingOptions());
        EXPECT_TRUE(unityResults.empty()) << "answered inside Show";
        Step();
        EXPECT_EQ(unityResults, std::vector<ShowResult>{c.expected});
        // A second frame shows that the answer is not delivered again.
        Step();
        EXPECT_EQ(unityResults.size(), 1u);
    }
}

TEST_F(AdServicesTest, UnityAdsIsNotReadyWhileAVideoShowsAndRecordsEveryCall) {
    UnityAdsService::Show(Placement, RecordingOptions());
    EXPECT_TRUE(UnityAdsService::isShowing());
    EXPECT_FALSE(UnityAdsService::IsReady(Placement));
    // This call comes while the first video is still showing, so it gets Failed. The first keeps
    // its Finished, and both answers arrive in the same Step in the order of the calls.
    UnityAdsService::Show(Placement, RecordingOptions());
    Step();
    EXPECT_EQ(unityResults, (std::vector<ShowResult>{ShowResult::Finished, ShowResult::Failed}));
    EXPECT_TRUE(UnityAdsService::IsReady(Placement));

    const auto& requests = UnityAdsService::requests();
    // The four entries are Show, IsReady, Show and IsReady, because isShowing leaves no entry.
    // Entries 1 and 2 are false since both were made during the first video.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].kind, UnityAdsService::RequestKind::Show);
    EXPECT_TRUE(requests[0].answer);
    EXPECT_EQ(requests[1].kind, UnityAdsService::RequestKind::IsReady);
    EXPECT_FALSE(requests[1].answer);
    EXPECT_FALSE(requests[2].answer);
    EXPECT_EQ(requests[3].placementId, Placement);
}

TEST_F(AdServicesTest, VungleOnIosRaisesAdFinishedAtTheNextFrameUnlessTheAdFailed) {
    struct Case {
        ShowResult next;
        std::optional<bool> completedView;
    };
    // The optional separates two outcomes: a skipped ad raises the event with completedView false,
    // while a failed ad raises no event, written as nullopt.
    const Case cases[] = {
        {ShowResult::Finished, true}, {ShowResult::Skipped, false}, {ShowResult::Failed, std::nullopt}};
    VungleService::Start(VungleId);
    ASSERT_TRUE(VungleService::started());
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.next));
        vungleFinished.clear();
        VungleService::config().nextResult = c.next;
        // This holds in later passes too, because the Step of the pass before ended its ad.
        ASSERT_TRUE(VungleService::IsAdAvailable());
        VungleService::PlayAd(false, "", 6);
        EXPECT_FALSE(VungleService::IsAdAvailable()) << "available while playing";
        EXPECT_TRUE(vungleFinished.empty());
        Step();
        // ASSERT is needed here because the element is read by index just below.
        ASSERT_EQ(vungleFinished.size(), c.completedView ? 1u : 0u);
        if (c.completedView) {
            EXPECT_EQ(vungleFinished[0].completedView, *c.completedView);
        }
    }
    // Index 2 is the PlayAd of the first row: Start is entry 0 and IsAdAvailable entry 1, while
    // started() is not recorded.
    const auto& play = VungleService::requests()[2];
    EXPECT_EQ(play.kind, VungleService::RequestKind::PlayAd);
    EXPECT_FALSE(play.incentivized);
    EXPECT_EQ(play.user, "");
    EXPECT_EQ(play.orientation, 6);
}

TEST_F(AdServicesTest, VungleOffIosNeverStartsAndNeverHasAnAd) {
    // The platform has to change before Start, since that call decides whether the service counts
    // as started.
    Application::SetPlatform(RuntimePlatform::Android);
    VungleService::Start(VungleId);
    EXPECT_FALSE(VungleService::started());
    EXPECT_FALSE(VungleService::IsAdAvailable());
    VungleService::PlayAd(false, "", 6);
    Step();
    EXPECT_TRUE(vungleFinished.empty());
    // Start, IsAdAvailable and PlayAd are recorded even though none of them had an effect, and the
    // refused Start carries a false answer.
    ASSERT_EQ(VungleService::requests().size(), 3u);
    EXPECT_EQ(VungleService::requests()[0].appId, VungleId);
    EXPECT_FALSE(VungleService::requests()[0].answer);
}

TEST_F(AdServicesTest, VungleNeedsAnApplicationIdAndNeverLogsIt) {
    VungleService::Start("");
    EXPECT_FALSE(VungleService::started());
    EXPECT_TRUE(log().Contains("without an application id"));
    // Being started and having an ad are separate states: with this setting the service starts but
    // still reports no ad.
    VungleService::config().adAvailable = false;
    VungleService::Start(VungleId);
    EXPECT_TRUE(VungleService::started());
    EXPECT_FALSE(VungleService::IsAdAvailable());
    // Runs after both the refused and the accepted Start, so it covers whatever either of them
    // logged.
    EXPECT_FALSE(log().Contains(VungleId));
}

TEST_F(AdServicesTest, ChartboostHasAVideoOnlyAfterItsCacheRequestWasAnswered) {
    const std::string_view location = ChartboostLocation::Default;
    EXPECT_FALSE(ChartboostService::HasRewardedVideo(location));
    ChartboostService::CacheRewardedVideo(location);
    // The cache request is still waiting for its answer, so nothing is available until the Step
    // below.
    EXPECT_FALSE(ChartboostService::HasRewardedVideo(location));
    Step();
    EXPECT_TRUE(ChartboostService::HasRewardedVideo(location));
    // Cached videos are kept per location, so filling Default leaves MainMenu empty.
    EXPECT_FALSE(ChartboostService::HasRewardedVideo(ChartboostLocation::MainMenu));

    ChartboostService::config().reward = 5;
    ChartboostService::ShowRewardedVideo(location);
    // The video is consumed at the call to show it, not when its completion arrives.
    EXPECT_FALSE(ChartboostService::HasRewardedVideo(location)) << "the shown video is used up";
    EXPECT_TRUE(chartboostCompleted.empty());
    Step();
    EXPECT_EQ(chartboostCompleted, (std::vector<std::pair<std::string, int>>{{std::string(location), 5}}));
    // The completion and the next video do not come in the same frame: after one Step the reward
    // is in but the location is still empty, and the second Step fills it without another cache
    // call.
    EXPECT_FALSE(ChartboostService::HasRewardedVideo(location));
    Step();
    EXPECT_TRUE(ChartboostService::HasRewardedVideo(location)) << "the plugin caches the next video itself";
}

TEST_F(AdServicesTest, ChartboostRaisesCompletionOnlyForAWatchedVideo) {
    struct Case {
        ShowResult next;
        std::size_t completions;
    };
    // Unlike Vungle, where a skipped ad still raises its event, a skipped video here raises no
    // completion.
    const Case cases[] = {{ShowResult::Finished, 1}, {ShowResult::Skipped, 0}, {ShowResult::Failed, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.next));
        chartboostCompleted.clear();
        ChartboostService::config().nextResult = c.next;
        // Showing a video uses it up, so each row asks for one and steps before it shows.
        ChartboostService::CacheRewardedVideo(ChartboostLocation::Default);
        Step();
        ChartboostService::ShowRewardedVideo(ChartboostLocation::Default);
        Step();
        EXPECT_EQ(chartboostCompleted.size(), c.completions);
    }
}

TEST_F(AdServicesTest, ChartboostWithoutFillOrCacheShowsNothing) {
    ChartboostService::config().hasFill = false;
    ChartboostService::CacheRewardedVideo(ChartboostLocation::Default);
    // Several frames rule out a video that merely arrives late.
    RunFrames(3);
    EXPECT_FALSE(ChartboostService::HasRewardedVideo(ChartboostLocation::Default));
    ChartboostService::ShowRewardedVideo(ChartboostLocation::Default);
    RunFrames(3);
    EXPECT_TRUE(chartboostCompleted.empty());
    EXPECT_TRUE(log().Contains("no rewarded video cached"));

    // With automatic caching off, the one video is shown and not replaced, so the location stays
    // empty however many frames pass.
    ChartboostService::config() = {.hasFill = true, .autoCache = false};
    ChartboostService::CacheRewardedVideo(ChartboostLocation::Default);
    Step();
    ChartboostService::ShowRewardedVideo(ChartboostLocation::Default);
    RunFrames(3);
    EXPECT_EQ(chartboostCompleted.size(), 1u);
    EXPECT_FALSE(ChartboostService::HasRewardedVideo(ChartboostLocation::Default));
    const auto& requests = ChartboostService::requests();
    // Both counted requests are the explicit calls in this test, one without fill and one with it.
    EXPECT_EQ(std::count_if(
                  requests.begin(), requests.end(),
                  [](const auto& r) { return r.kind == ChartboostService::RequestKind::CacheRewardedVideo; }),
              2);
}

}  // namespace
}  // namespace fern::platform
