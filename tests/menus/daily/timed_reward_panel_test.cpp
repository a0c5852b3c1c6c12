/*
 * Follows the refill timer from the request for the server's time to the stored reset, the
 * countdown and the attempts given back. An answer sets the clock, and the panel counts on from it
 * even while closed. The reset date is kept in the preferences, so the tests close and reopen the
 * panel to bring in a new answer and see how it treats the stored date. Some tests point the
 * client at a loopback server of their own to get malformed or late replies.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/daily_panels_content.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/save_store.h"
#include "menus/daily/daily_stage_button.h"
#include "menus/daily/timed_reward_panel.h"
#include "platform/base/application.h"
#include "platform/canvas/text.h"
#include "platform/objects/game_object.h"
#include "platform/persistence/player_prefs.h"
#include "platform/web/web_request.h"
#include "services/daily_reward_events.h"
#include "services/timed_reward_events.h"
#include "tests/menus/daily/daily_panels_fixture.h"
#include "tests/support/loopback_server.h"

namespace fern::ui {
namespace {

using content::DailyPanelsContent;
using platform::PlayerPrefs;

constexpr std::string_view kFirst = "DailyStage12";
constexpr std::string_view kSecond = "DailyStage13";

class TimedRewardPanelTest : public test::DailyPanelsTest {
protected:
    static std::string StoredReset() { return PlayerPrefs::GetString(core::Keys::refillResetKey); }
    static std::string TimerText() {
        return Find(DailyPanelsContent::timerTextObject)->GetComponent<platform::Text>()->text();
    }
    // Leaves the button at zero attempts from whatever count it starts with, and does nothing if
    // it is there already.
    static void UseAll(std::string_view button) {
        while (core::SaveStore::GetAttempts(button) > 0)
            core::SaveStore::UseAttempt(button);
    }
    // Walks down from the canvas by path, so the text can be read while the panel is closed; a
    // lookup by name finds nothing then.
    static std::string AttemptsShown(std::string_view button) {
        return platform::GameObject::Find("Canvas")
            ->transform()
            ->Find("RefillTimer/RefillPanel/RefillWindow/" + std::string(button) + "/Attempts")
            ->gameObject()
            ->GetComponent<platform::Text>()
            ->text();
    }
    // Counts a log line, so the wording must match what is logged at a reset. The number is a
    // running total for the whole test.
    int NewDays() { return log().Count("a new day; every daily stage has its attempts back"); }
};

TEST_F(TimedRewardPanelTest, TheFirstAnswerStoresAResetOneDayOnAndTheCountdownStartsThere) {
    Build();
    service().SetNow(kStart);
    services::TimedRewardEvents::RaiseOpenRequested(true);
    // No frame has run since the event, so the waiting sign has to appear within the call that
    // raises it.
    ASSERT_TRUE(Find(DailyPanelsContent::timerWaitObject));
    ASSERT_TRUE(RunUntilWebAnswered([this] { return TimerShown(); }));
    EXPECT_FALSE(Find(DailyPanelsContent::timerWaitObject));
    // The same text whatever the device's language: it is read back by one parser.
    EXPECT_EQ(StoredReset(), "01/02/2026 00:00:00 local");
    Step();
    // A full day is written with a day part and a dot. Below 24 hours that part disappears, as the
    // next check shows.
    EXPECT_EQ(TimerText(), "1.00:00:00");
    RunSeconds(2.0f);
    EXPECT_EQ(TimerText(), "23:59:58");
    EXPECT_EQ(AttemptsShown(kFirst), "3");
    // Opening again later asks again and counts from the new answer, to the same reset.
    services::TimedRewardEvents::RaiseOpenRequested(false);
    ASSERT_TRUE(OpenTimerAt(kStart + 10 * kHour));
    // 24 hours less the 10 that passed. The quarter second OpenTimerAt runs for the sliding window
    // does not yet show.
    EXPECT_EQ(TimerText(), "14:00:00");
    EXPECT_EQ(StoredReset(), "01/02/2026 00:00:00 local");
}

// The panel hides its buttons whenever it closes; a day that turns while it is closed must reach them.
TEST_F(TimedRewardPanelTest, TheResetGivesEveryButtonUnderThePanelThreeAttemptsOnceClosedOrNot) {
    Build();
    ASSERT_TRUE(OpenTimerAt(kStart));
    UseAll(kFirst);
    // One button is at 0 and the other at 2. Both must end at 3, which shows that a reset sets the
    // count and does not add to it.
    core::SaveStore::UseAttempt(kSecond);
    services::TimedRewardEvents::RaiseOpenRequested(false);
    // The reset is two seconds away here. OpenTimerAt uses a quarter second and the next run one
    // more, so it is still ahead at the first check; the two seconds after that carry the closed
    // panel past it.
    ASSERT_TRUE(OpenTimerAt(kStart + kDay - 2));
    services::TimedRewardEvents::RaiseOpenRequested(false);
    RunSeconds(1.0f);
    EXPECT_EQ(core::SaveStore::GetAttempts(kFirst), 0) << "not before the reset";
    RunSeconds(2.0f);
    EXPECT_EQ(NewDays(), 1);
    EXPECT_EQ(core::SaveStore::GetAttempts(kFirst), 3);
    EXPECT_EQ(core::SaveStore::GetAttempts(kSecond), 3);
    EXPECT_EQ(AttemptsShown(kFirst), "3");
    // The next day runs from the moment of the reset, not from the reset before.
    EXPECT_EQ(StoredReset(), "01/03/2026 00:00:01 local");
    // A reset that was not moved on would fire again during these seconds.
    RunSeconds(5.0f);
    EXPECT_EQ(NewDays(), 1);
}

TEST_F(TimedRewardPanelTest, ThreeDaysAwayGiveOneResetAndAStoredResetThatDoesNotReadCountsAsNone) {
    Build();
    ASSERT_TRUE(OpenTimerAt(kStart));
    UseAll(kFirst);
    services::TimedRewardEvents::RaiseOpenRequested(false);
    // The stored reset is 01/02 and the clock now says 01/04. The two days past it still make one
    // reset, not one for each day.
    ASSERT_TRUE(OpenTimerAt(kStart + 3 * kDay));
    RunSeconds(2.0f);
    EXPECT_EQ(NewDays(), 1);
    EXPECT_EQ(core::SaveStore::GetAttempts(kFirst), 3);

    // Fields out of range and a missing suffix are refused just as plain words are. The clock
    // stands at 01/05, so a new reset is stored for 01/06 and the used attempts stay at zero.
    for (const char* stored : {"not a date", "13/45/2026 99:00:00 local", "01/05/2026 00:00:00", ""}) {
        SCOPED_TRACE(stored);
        UseAll(kFirst);
        PlayerPrefs::SetString(core::Keys::refillResetKey, stored);
        services::TimedRewardEvents::RaiseOpenRequested(false);
        ASSERT_TRUE(OpenTimerAt(kStart + 4 * kDay));
        EXPECT_EQ(StoredReset(), "01/06/2026 00:00:00 local");
        EXPECT_EQ(TimerText(), "1.00:00:00");
        EXPECT_EQ(core::SaveStore::GetAttempts(kFirst), 0) << "a fresh countdown, not a reset";
    }
    EXPECT_EQ(NewDays(), 1);
}

// A reply with no usable clock is a failed request: taken as a time, 0 would look like a reset long past.
TEST_F(TimedRewardPanelTest, AnAnswerWithoutAPositiveTimeIsAnErrorThatNeitherStoresNorResets) {
    Build();
    ASSERT_TRUE(OpenTimerAt(kStart));
    UseAll(kFirst);
    services::TimedRewardEvents::RaiseOpenRequested(false);
    // Unlike any date the panel would write here, so a failed request that stored something would
    // be caught.
    PlayerPrefs::SetString(core::Keys::refillResetKey, "01/01/2000 00:00:00 local");
    struct Case {
        const char* label;
        std::optional<std::string> body;
        std::int64_t seconds;
    };
    const Case cases[] = {{"zero", std::nullopt, 0},
                          {"negative", std::nullopt, -5},
                          {"absent", std::string("{}"), 0},
                          {"not a number", std::string(R"({"unixTime":"soon"})"), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Lives for one pass of the loop. The base URL is set back to the service at the end of
        // the pass, before this server is destroyed.
        std::optional<test::LoopbackServer> server;
        if (c.body) {
            server.emplace([&c](const test::ReceivedRequest&) {
                return test::RawAnswer{test::LoopbackServer::Reply(200, "OK", *c.body)};
            });
            UseBaseUrl(server->Url("/1/"));
        }
        service().SetNow(c.seconds);
        // The list grows by one with each case, so the check is against the length just before the
        // request.
        const std::size_t notices = signals->notices.size();
        services::TimedRewardEvents::RaiseOpenRequested(true);
        ASSERT_TRUE(RunUntilWebAnswered([] { return !Find(DailyPanelsContent::timerWaitObject); }));
        RunFrames(3);
        EXPECT_FALSE(TimerShown());
        ASSERT_EQ(signals->notices.size(), notices + 1);
        EXPECT_EQ(signals->notices.back(), core::NoticeKind::NoNetwork);
        EXPECT_EQ(StoredReset(), "01/01/2000 00:00:00 local");
        UseBaseUrl(service().BaseUrl());
    }
    // The countdown still runs from the last good answer, whose reset has not come.
    EXPECT_EQ(NewDays(), 0);
    EXPECT_EQ(core::SaveStore::GetAttempts(kFirst), 0);
}

TEST_F(TimedRewardPanelTest, ARefillCostsTenGemsAndReachesButtonsThatWereHiddenBefore) {
    struct Case {
        int gems;
        int gemsAfter;
        int refills;
        bool shopOpened;
    };
    // Ten Gems is exactly the price and leaves 0. Nine is one short: nothing is spent and the Gem
    // shop is asked for instead. From 25, 15 remain.
    for (const Case c : {Case{10, 0, 1, false}, Case{9, 9, 0, true}, Case{25, 15, 1, false}}) {
        SCOPED_TRACE(c.gems);
        core::SaveStore::ChangeGems(c.gems - core::SaveStore::GetGems(), 0);
        Build();
        ASSERT_TRUE(OpenTimerAt(kStart));
        UseAll(kFirst);
        // Closed once and opened again: a button that subscribed only when it first started missed this.
        services::TimedRewardEvents::RaiseOpenRequested(false);
        ASSERT_TRUE(OpenTimerAt(kStart + 60));
        // Read after the second opening, so that the tap is the one thing that could change it.
        const std::string before = StoredReset();
        signals->refills = 0;
        signals->shops.clear();
        ASSERT_TRUE(Tap(DailyPanelsContent::buyRefillObject));
        EXPECT_EQ(core::SaveStore::GetGems(), c.gemsAfter);
        EXPECT_EQ(signals->refills, c.refills);
        EXPECT_EQ(core::SaveStore::GetAttempts(kFirst), c.refills ? 3 : 0);
        if (c.refills) {
            EXPECT_EQ(AttemptsShown(kFirst), "3");
        }
        ASSERT_EQ(signals->shops.size(), c.shopOpened ? 1u : 0u);
        if (c.shopOpened) {
            EXPECT_EQ(signals->shops[0], std::make_pair(core::ShopKind::Gems, true));
        }
        EXPECT_EQ(StoredReset(), before) << "a refill does not move the next reset";
        platform::Destroy(Find("Canvas"));
        Step();
    }
}

TEST_F(TimedRewardPanelTest, AnAnswerLaterThanTheIndicatorsFiveSecondsIsIgnored) {
    Build();
    test::LoopbackServer server([](const test::ReceivedRequest&) {
        // The reply itself is valid and merely held back, so lateness is the one reason left for
        // ignoring it.
        return test::RawAnswer{test::LoopbackServer::Reply(200, "OK", R"({"unixTime":1767225600})"), 2000};
    });
    UseBaseUrl(server.Url("/1/"));
    services::TimedRewardEvents::RaiseOpenRequested(true);
    // These are game seconds stepped by the fixture. They have to be over before the delayed reply
    // arrives, or the time-out is never reached.
    RunSeconds(5.0f);
    ASSERT_TRUE(Find(DailyPanelsContent::timedOutObject)) << "the reply came before the time-out";
    // The flag is static and so outlasts the request that set it; the second opening below has to
    // find it cleared.
    EXPECT_TRUE(services::TimedRewardEvents::requestTimedOut);
    ASSERT_TRUE(RunUntilWebAnswered([] { return !Find(DailyPanelsContent::timerWaitObject); }));
    RunFrames(3);
    EXPECT_FALSE(TimerShown());
    EXPECT_FALSE(PlayerPrefs::HasKey(core::Keys::refillResetKey));
    // The next request starts with a clean slate.
    UseBaseUrl(service().BaseUrl());
    ASSERT_TRUE(OpenTimerAt(kStart));
    EXPECT_FALSE(services::TimedRewardEvents::requestTimedOut);
    EXPECT_EQ(StoredReset(), "01/02/2026 00:00:00 local");
}

// The answers hold the panels by a checked reference: one that comes after its panel went with the scene
// finds nothing to call.
TEST_F(TimedRewardPanelTest, AnAnswerAfterThePanelsAreGoneReachesNothing) {
    Build();
    core::GameState::SetProgress(5);
    test::LoopbackServer server([](const test::ReceivedRequest&) {
        return test::RawAnswer{test::LoopbackServer::Reply(200, "OK", R"({"unixTime":1767225600})"), 100};
    });
    UseBaseUrl(server.Url("/1/"));
    services::TimedRewardEvents::RaiseOpenRequested(true);
    services::DailyRewardEvents::RaiseOpenRequested(true);
    // The timer and the calendar have both asked by now, and the delayed replies leave time to
    // remove the panels before an answer comes.
    platform::Destroy(Find("Canvas"));
    Step();
    // Two arrivals show that both requests went out. Waiting for them to settle and running three
    // frames gives the answers their chance to be delivered; without that, the absent keys would
    // prove nothing.
    ASSERT_TRUE(RunUntilWebAnswered([&server] { return server.received().size() >= 2; }));
    platform::WebRequests::WaitUntilSettled(2000);
    RunFrames(3);
    EXPECT_FALSE(PlayerPrefs::HasKey(core::Keys::refillResetKey));
    EXPECT_FALSE(PlayerPrefs::HasKey(core::Keys::loginDateKey));
}

TEST_F(TimedRewardPanelTest, WithoutANetworkThePanelSaysSoAndAsksNothing) {
    Build();
    platform::Application::SetInternetReachability(platform::NetworkReachability::NotReachable);
    // Taken after Build, so a request made while the panels start is not blamed on this opening.
    const std::size_t asked = service().received().size();
    services::TimedRewardEvents::RaiseOpenRequested(true);
    RunFrames(10);
    EXPECT_FALSE(TimerShown());
    EXPECT_FALSE(Find(DailyPanelsContent::timerWaitObject));
    ASSERT_EQ(signals->notices.size(), 1u);
    EXPECT_EQ(signals->notices[0], core::NoticeKind::NoNetwork);
    EXPECT_EQ(service().received().size(), asked);
    EXPECT_FALSE(PlayerPrefs::HasKey(core::Keys::refillResetKey));
}

}  // namespace
}  // namespace fern::ui
