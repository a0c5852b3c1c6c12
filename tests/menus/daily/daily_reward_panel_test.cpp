/*
 * Runs the login calendar against the local service and checks what it shows, pays and stores. The
 * panel weighs the stored claim date against the server's time, so a test prepares the saved day
 * and date where it needs them, sets the clock and then builds the canvas. From progress 5 the
 * panel asks at start; otherwise an open request makes it ask. The results are read back from the
 * preferences, the coins and the scene's objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/daily_panels_content.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/save_store.h"
#include "core/ui_utils.h"
#include "menus/daily/daily_reward_panel.h"
#include "menus/daily/stored_date.h"
#include "menus/map/reward_claim.h"
#include "platform/base/application.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/persistence/player_prefs.h"
#include "services/daily_reward_events.h"
#include "tests/menus/daily/daily_panels_fixture.h"

namespace fern::ui {
namespace {

using content::DailyPanelsContent;
using platform::PlayerPrefs;

class DailyRewardPanelTest : public test::DailyPanelsTest {
protected:
    // Needs a built canvas: the result of the lookup is used without a check.
    static DailyRewardPanel* Calendar() {
        return Find(DailyPanelsContent::calendarObject)->GetComponent<DailyRewardPanel>();
    }
    static bool WindowShown() { return Find(DailyRewardPanel::calendarWindowName) != nullptr; }
    static bool ClaimOffered() { return Calendar()->claimButton->activeSelf(); }
    static int StoredDay() { return PlayerPrefs::GetInt(core::Keys::loginDayKey); }
    static std::string StoredDate() { return PlayerPrefs::GetString(core::Keys::loginDateKey); }
    // Which day items carry a claim marker, as "1 2 3".
    static std::string MarkedDays() {
        std::string days;
        // One entry is added per marker found, so a doubled marker on the first day would read "1
        // 1" and fail the comparison.
        for (int i = 0; i < DailyRewardPanel::dayCount; ++i)
            for (platform::Transform* child :
                 Calendar()->dayItems[static_cast<std::size_t>(i)]->transform()->children())
                if (child->gameObject()->name() == DailyRewardPanel::claimMarkerName)
                    days += (days.empty() ? "" : " ") + std::to_string(i + 1);
        return days;
    }
    // The last claim `hours` before the server's time, with the day items before `day` claimed.
    static void StoreLastClaim(int day, std::int64_t hoursBefore) {
        PlayerPrefs::SetInt(core::Keys::loginDayKey, day);
        // With 30 hours the stored claim is 2025-12-30 18:00 UTC. A negative count puts it ahead
        // of the server: -5 gives 2026-01-01 05:00.
        StoredDate::Write(core::Keys::loginDateKey,
                          core::UiUtils::UnixToDateTime(kStart - hoursBefore * kHour));
    }
    // The check at start, which runs from progress 5 on.
    bool BuildAndCheckAt(std::int64_t serverSeconds) {
        // Progress and clock are set before Build because the check runs as the panel starts. The
        // wait below ends once serverTime is no longer 0, so a clock of zero could not be used
        // with this helper.
        core::GameState::SetProgress(DailyRewardPanel::automaticCheckProgress);
        service().SetNow(serverSeconds);
        Build();
        return RunUntilWebAnswered([] { return Calendar()->serverTime != 0; });
    }
    bool OpenCalendar() {
        services::DailyRewardEvents::RaiseOpenRequested(true);
        return RunUntilWebAnswered([] { return WindowShown(); });
    }
};

TEST_F(DailyRewardPanelTest, TheHoursSinceTheLastClaimDecideWhatTheCheckAtStartOffers) {
    struct Case {
        std::int64_t hours;
        bool opens;
        bool offered;
        int day;
        const char* marked;
    };
    // With three days claimed, 20 hours is too soon and 30 hours offers the fourth item, leaving
    // the three markers in place. A claim dated five hours ahead of the server is treated like one
    // made too recently. The cases fix these outcomes, not the exact hour at which they change.
    const Case cases[] = {
        {20, false, false, 3, "1 2 3"},
        {30, true, true, 3, "1 2 3"},
        // Two days or more: the cycle starts again at the first item and every marker goes.
        {50, true, true, 0, ""},
        {-5, false, false, 3, "1 2 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hours) + " hours");
        StoreLastClaim(3, c.hours);
        const std::string claimed = StoredDate();
        ASSERT_TRUE(BuildAndCheckAt(kStart));
        // The wait stops as soon as the server time is in; the extra frames let later effects of
        // the answer show before anything is checked.
        RunFrames(2);
        EXPECT_EQ(WindowShown(), c.opens);
        EXPECT_EQ(ClaimOffered(), c.offered);
        EXPECT_EQ(Calendar()->todayMarker->activeSelf(), c.offered);
        EXPECT_EQ(StoredDay(), c.day);
        EXPECT_EQ(MarkedDays(), c.marked);
        EXPECT_EQ(StoredDate(), claimed) << "only a claim stores the date";
        if (c.opens) {
            // The stored day counts the claimed days and is also the zero-based index of the next
            // item: day 3 puts the marker on dayItems[3], the fourth.
            const platform::Vector3 today = Calendar()->todayMarker->transform()->position();
            const platform::Vector3 item =
                Calendar()->dayItems[static_cast<std::size_t>(c.day)]->transform()->position();
            EXPECT_EQ(today.x, item.x);
            EXPECT_EQ(today.y, item.y);
        }
        // The check runs at start, so each case needs a new canvas, and the old one has to go
        // first because objects are looked up by name.
        platform::Destroy(Find("Canvas"));
        Step();
    }
}

TEST_F(DailyRewardPanelTest, AFirstRunOpensOnTheFirstDayAndAClaimPaysMarksAndWaitsForTheNextDay) {
    ASSERT_TRUE(BuildAndCheckAt(kStart));
    EXPECT_TRUE(WindowShown());
    EXPECT_EQ(StoredDay(), 0);
    // With no date stored, the check writes the server's time itself and leaves the day at 0,
    // while the first claim is already on offer.
    EXPECT_EQ(StoredDate(), "01/01/2026 00:00:00 local");
    ASSERT_TRUE(ClaimOffered());
    const int coins = core::SaveStore::GetCoins();
    services::DailyRewardEvents::RaiseOpenRequested(false);
    // The clock moves on so that the claim's date can be told from the one written at the first
    // run. It also shows that the first day stays claimable although the stored date is just two
    // hours old.
    service().SetNow(kStart + 2 * kHour);
    ASSERT_TRUE(OpenCalendar());
    ASSERT_TRUE(Tap(DailyPanelsContent::claimObject));
    EXPECT_EQ(core::SaveStore::GetCoins(), coins + 100);
    EXPECT_EQ(StoredDay(), 1);
    EXPECT_EQ(StoredDate(), "01/01/2026 02:00:00 local");
    EXPECT_FALSE(ClaimOffered());
    EXPECT_EQ(MarkedDays(), "1");
    // The same day again: shown, nothing to claim, the marker not doubled.
    services::DailyRewardEvents::RaiseOpenRequested(false);
    RunFrames(2);
    // The claim was made at 02:00, so this is 18 hours after it, still too early for the second
    // day.
    service().SetNow(kStart + 20 * kHour);
    ASSERT_TRUE(OpenCalendar());
    EXPECT_FALSE(ClaimOffered());
    EXPECT_EQ(MarkedDays(), "1");
    EXPECT_FALSE(Find(DailyPanelsContent::calendarWaitObject));
}

TEST_F(DailyRewardPanelTest, TheThirtiethClaimStartsANewCycleAndPlaysTheEffectOnItsItem) {
    // Day 29 is the index of the last item. Claiming it wraps the stored day to 0, so the effect
    // has to take its place from the index before the wrap; taken afterwards, it would land on the
    // first item.
    StoreLastClaim(29, 30);
    ASSERT_TRUE(BuildAndCheckAt(kStart));
    ASSERT_TRUE(ClaimOffered());
    ASSERT_TRUE(Tap(DailyPanelsContent::claimObject));
    EXPECT_EQ(StoredDay(), 0);
    const platform::Vector3 effect = Find(DailyRewardPanel::calendarEffectObject)->transform()->position();
    const platform::Vector3 last = Calendar()->dayItems.back()->transform()->position();
    EXPECT_EQ(effect.x, last.x);
    EXPECT_EQ(effect.y, last.y);
}

TEST_F(DailyRewardPanelTest, BelowProgressFiveOnlyThePlayerAsksAndWithoutANetworkTheCalendarSaysSo) {
    core::GameState::SetProgress(DailyRewardPanel::automaticCheckProgress - 1);
    // Counted before Build, so a request sent while the panel starts would be noticed.
    const std::size_t before = service().received().size();
    Build();
    RunFrames(10);
    EXPECT_EQ(service().received().size(), before) << "no check by itself below progress 5";
    EXPECT_FALSE(PlayerPrefs::HasKey(core::Keys::loginDateKey));
    ASSERT_TRUE(OpenCalendar());
    EXPECT_EQ(StoredDate(), "01/01/2026 00:00:00 local");
    services::DailyRewardEvents::RaiseOpenRequested(false);
    platform::Application::SetInternetReachability(platform::NetworkReachability::NotReachable);
    const std::size_t asked = service().received().size();
    services::DailyRewardEvents::RaiseOpenRequested(true);
    RunFrames(5);
    EXPECT_FALSE(WindowShown());
    EXPECT_FALSE(Find(DailyPanelsContent::calendarWaitObject));
    // The notice comes in place of a request: the count of received requests stays as it was, and
    // no waiting sign is left on screen.
    ASSERT_EQ(signals->notices.size(), 1u);
    EXPECT_EQ(signals->notices[0], core::NoticeKind::NoNetwork);
    EXPECT_EQ(service().received().size(), asked);
}

// Stored state that does not make sense is read safely: nothing is granted and nothing is lost.
TEST_F(DailyRewardPanelTest, AnUnreadableDateStopsTheCheckAndADayOutsideTheCycleReadsAsTheFirst) {
    struct Case {
        const char* label;
        int day;
        const char* date;
        std::int64_t serverSeconds;
        int dayAfter;
        const char* dateAfter;
        bool windowShown;
    };
    // Days 42 and -1 are handled like a first run: the day becomes 0 and the server's time is
    // stored, though the date beside them was readable. A date that does not parse, or a server
    // time of zero or less, leaves both stored values untouched and the window closed.
    const Case cases[] = {
        {"unreadable date", 4, "yesterday", kStart, 4, "yesterday", false},
        {"date without its suffix", 4, "12/31/2025 00:00:00", kStart, 4, "12/31/2025 00:00:00", false},
        {"day past the cycle", 42, "12/31/2025 00:00:00 local", kStart, 0, "01/01/2026 00:00:00 local", true},
        {"negative day", -1, "12/31/2025 00:00:00 local", kStart, 0, "01/01/2026 00:00:00 local", true},
        {"server time zero", 4, "12/31/2025 00:00:00 local", 0, 4, "12/31/2025 00:00:00 local", false},
        {"server time negative", 0, "12/31/2025 00:00:00 local", -60, 0, "12/31/2025 00:00:00 local", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PlayerPrefs::SetInt(core::Keys::loginDayKey, c.day);
        PlayerPrefs::SetString(core::Keys::loginDateKey, c.date);
        // Read again for each case, because the Claim call at the end of an earlier one may have
        // changed the balance.
        const int coins = core::SaveStore::GetCoins();
        service().SetNow(c.serverSeconds);
        Build();
        services::DailyRewardEvents::RaiseOpenRequested(true);
        // Waits for the waiting sign to go, not for the window, which stays closed in four of the
        // six cases.
        ASSERT_TRUE(RunUntilWebAnswered([] { return !Find(DailyPanelsContent::calendarWaitObject); }));
        RunFrames(2);
        EXPECT_EQ(WindowShown(), c.windowShown);
        EXPECT_EQ(StoredDay(), c.dayAfter);
        EXPECT_EQ(StoredDate(), c.dateAfter);
        EXPECT_EQ(core::SaveStore::GetCoins(), coins);
        // A claim without a good answer has no date to store: refused.
        Calendar()->Claim();
        // Where the window did open, the claim is a proper one and may pay, so the balance is
        // compared for the refused cases alone.
        if (!c.windowShown) {
            EXPECT_EQ(core::SaveStore::GetCoins(), coins);
        }
        platform::Destroy(Find("Canvas"));
        services::DailyRewardEvents::RaiseOpenRequested(false);
        Step();
    }
}

}  // namespace
}  // namespace fern::ui
