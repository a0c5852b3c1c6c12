/*
 * Follows a rewarded video from the press on AdBonusButton through AdsManager to one of three ad
 * services and back to the boost. MakeButton wires a button by hand, Offer decides which service
 * has a video and how it ends, and the stage-selected event makes the button show whether one is
 * ready. The result comes back some frames after the press, so the tests run frames before they
 * look at the sound and the grants.
 */
#include "menus/map/ad_bonus_button.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/event_hub.h"
#include "core/game_state.h"
#include "platform/audio/audio_listener.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/objects/game_object.h"
#include "platform/services/chartboost_service.h"
#include "platform/services/unity_ads_service.h"
#include "platform/services/vungle_service.h"
#include "services/ads_manager.h"
#include "tests/support/engine_fixture.h"

namespace fern::ui {
namespace {

using platform::ShowResult;
using services::AdsManager;

enum class Service { UnityAds, Vungle, Chartboost, None };

class AdBonusButtonTest : public test::EngineTest {
protected:
    // Built inactive and switched on at the end, so the button wakes with its picture and its
    // three state objects in place.
    AdBonusButton* MakeButton(const std::string& name = "AdBonus") {
        platform::GameObject* object = MakeObject(name);
        object->SetActive(false);
        auto* button = object->AddComponent<AdBonusButton>();
        button->image = MakeObject("Picture", object)->AddComponent<platform::Image>();
        button->touch = object->AddComponent<platform::Button>();
        button->watchObject = MakeObject("Watch", object);
        button->notReadyObject = MakeObject("NotReady", object);
        button->grantedObject = MakeObject("Granted", object);
        object->SetActive(true);
        return button;
    }

    // Only the one service has a video.
    void Offer(Service service, ShowResult result) {
        platform::UnityAdsService::config() = {.ready = service == Service::UnityAds, .nextResult = result};
        platform::VungleService::config() = {.adAvailable = service == Service::Vungle, .nextResult = result};
        auto& chartboost = platform::ChartboostService::config();
        chartboost.hasFill = service == Service::Chartboost;
        chartboost.nextResult = result;
        // Init comes after the services are configured, and the two frames give them time to
        // report a video before the button is asked.
        AdsManager::Init();
        RunFrames(2);
    }
};

TEST_F(AdBonusButtonTest, EveryEndOfAVideoBringsTheSoundBackAndOnlyAWatchedOneGrantsTheBoostOnce) {
    const struct {
        Service service;
        ShowResult result;
    } cases[] = {
        {Service::UnityAds, ShowResult::Finished},   {Service::UnityAds, ShowResult::Skipped},
        {Service::UnityAds, ShowResult::Failed},     {Service::Vungle, ShowResult::Finished},
        {Service::Vungle, ShowResult::Skipped},      {Service::Vungle, ShowResult::Failed},
        {Service::Chartboost, ShowResult::Finished}, {Service::Chartboost, ShowResult::Skipped},
        {Service::Chartboost, ShowResult::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.service) * 10 + static_cast<int>(c.result));
        // The framework renews the fixture only between tests, so each case does it by hand.
        // Otherwise a boost granted in one case would still count in the next.
        TearDown();
        SetUp();
        AdBonusButton* button = MakeButton();
        Offer(c.service, c.result);
        core::EventHub::RaiseStageSelected(std::make_shared<core::StageRecord>());
        ASSERT_TRUE(button->watchObject->activeSelf());
        EXPECT_TRUE(button->touch->enabled());
        button->WatchAd();
        // The sound goes off within the press itself, before a frame has run.
        EXPECT_EQ(platform::AudioListener::volume(), 0.0f);
        RunFrames(4);
        EXPECT_EQ(platform::AudioListener::volume(), 1.0f);
        const bool watched = c.result == ShowResult::Finished;
        // An exact count: a result handled twice would give 2.
        EXPECT_EQ(button->grants(), watched ? 1 : 0);
        EXPECT_EQ(core::GameState::HasXpBoost(), watched);
        EXPECT_EQ(button->grantedObject->activeSelf(), watched);
    }
}

TEST_F(AdBonusButtonTest, WithNoVideoTheButtonIsOffAndAPressKeepsTheSound) {
    AdBonusButton* button = MakeButton();
    Offer(Service::None, ShowResult::Finished);
    EXPECT_FALSE(AdsManager::IsRewardedAdReady());
    core::EventHub::RaiseStageSelected(std::make_shared<core::StageRecord>());
    EXPECT_FALSE(button->watchObject->activeSelf());
    EXPECT_TRUE(button->notReadyObject->activeSelf());
    EXPECT_FALSE(button->touch->enabled());
    // Called directly, past the disabled button, so WatchAd itself has to cope with there being no
    // video. Had it muted first, no result would come to bring the sound back.
    button->WatchAd();
    EXPECT_EQ(platform::AudioListener::volume(), 1.0f);
    RunFrames(4);
    EXPECT_EQ(button->grants(), 0);
}

TEST_F(AdBonusButtonTest, ReadinessAsksVungleFirstButUnityAdsShowsAndADestroyedButtonIsNeverCalled) {
    // Two services are ready at once, so the checks below can tell which one is asked and which
    // one shows.
    platform::UnityAdsService::config().ready = true;
    platform::VungleService::config().adAvailable = true;
    AdsManager::Init();
    RunFrames(2);
    AdBonusButton* first = MakeButton("First");
    EXPECT_EQ(AdBonusButton::instance.get(), first);
    EXPECT_TRUE(AdsManager::IsRewardedAdReady());
    // The manager has answered that a video is ready without sending Unity Ads any request; the
    // first one comes with the show.
    EXPECT_TRUE(platform::UnityAdsService::requests().empty());
    ASSERT_TRUE(AdsManager::ShowRewardedAd());
    ASSERT_EQ(platform::UnityAdsService::requests().back().kind,
              platform::UnityAdsService::RequestKind::Show);

    // The button goes while its video is still open. The result arrives during the four frames and
    // must find no button and grant nothing.
    platform::Destroy(first->gameObject());
    RunFrames(4);
    EXPECT_FALSE(AdBonusButton::instance);
    EXPECT_FALSE(core::GameState::HasXpBoost());
    AdBonusButton* second = MakeButton("Second");
    EXPECT_EQ(AdBonusButton::instance.get(), second);
    // Delivered by hand, this result goes to the button that is the instance now, although the
    // second button never asked for a video.
    AdsManager::OnUnityAdsResult(ShowResult::Finished);
    EXPECT_EQ(second->grants(), 1);
}

}  // namespace
}  // namespace fern::ui
