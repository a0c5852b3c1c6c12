/*
 * Checks when the daily reminder fires, which text it shows, and how the application's pause,
 * resume and quit events schedule or clear it. LocalNotifications is an engine component that acts
 * on those events, and LocalNotificationService records its requests and holds the scheduled and
 * delivered notifications. Dates are passed in directly, except in the pause and quit test, where
 * they come from a device clock and time zone set by the test.
 */
#include "services/local_notifications.h"

#include <gtest/gtest.h>

#include "content/content_registry.h"
#include "core/game_flags.h"
#include "platform/base/application.h"
#include "platform/objects/ref.h"
#include "platform/services/local_notification_service.h"
#include "platform/text/time_zone.h"
#include "platform/time/device_clock.h"
#include "tests/support/engine_fixture.h"

namespace fern::services {
namespace {

using platform::Application;
using platform::DateTime;
using platform::LocalNotificationService;
using platform::SystemLanguage;
using Kind = platform::LocalNotificationService::RequestKind;

class LocalNotificationsTest : public test::EngineTest {
protected:
    // Creating the component already sends requests to the service, before any Step, as the start
    // and return test shows. The two texts differ so that a test can tell which one was picked.
    LocalNotifications* MakeReminder() {
        auto* reminder = MakeComponent<LocalNotifications>("Notifications");
        reminder->chineseAlertText = "英雄们休息好了";
        reminder->defaultAlertText = "Your heroes are rested";
        return reminder;
    }
};

TEST_F(LocalNotificationsTest, FireDateIsTheNextCalendarDayAtTenToSeven) {
    struct Case {
        DateTime now;
        DateTime fire;
    };
    // The time of day in now never matters: 09:00 on 10 March gives 18:50 on 11 March, although
    // 18:50 on the 10th is still ahead. The other rows cross the end of a month and of a year, and
    // 28 February goes to the 29th in 2028, a leap year, but to 1 March in 2027.
    const Case cases[] = {
        {DateTime(2026, 3, 10, 9, 0, 0), DateTime(2026, 3, 11, 18, 50, 0)},
        {DateTime(2026, 3, 10, 19, 0, 0), DateTime(2026, 3, 11, 18, 50, 0)},
        {DateTime(2026, 3, 10, 0, 0, 0), DateTime(2026, 3, 11, 18, 50, 0)},
        {DateTime(2026, 1, 31, 18, 49, 0), DateTime(2026, 2, 1, 18, 50, 0)},
        {DateTime(2026, 4, 30, 23, 59, 59), DateTime(2026, 5, 1, 18, 50, 0)},
        {DateTime(2026, 12, 31, 22, 0, 0), DateTime(2027, 1, 1, 18, 50, 0)},
        {DateTime(2028, 2, 28, 12, 0, 0), DateTime(2028, 2, 29, 18, 50, 0)},
        {DateTime(2027, 2, 28, 12, 0, 0), DateTime(2027, 3, 1, 18, 50, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.ToString());
        EXPECT_EQ(LocalNotifications::NextFireDate(c.now), c.fire);
    }
}

TEST_F(LocalNotificationsTest, TextIsChineseOnlyOnASimplifiedChineseDevice) {
    struct Case {
        SystemLanguage language;
        bool forceEnglish;
        bool chinese;
    };
    // The second row expects Chinese even with forceEnglish set, so that flag has no say in the
    // alert text. Plain Chinese and Traditional Chinese both get the default text.
    constexpr Case cases[] = {
        {SystemLanguage::ChineseSimplified, false, true}, {SystemLanguage::ChineseSimplified, true, true},
        {SystemLanguage::Chinese, false, false},          {SystemLanguage::ChineseTraditional, false, false},
        {SystemLanguage::English, false, false},          {SystemLanguage::German, false, false},
    };
    // One reminder serves all rows, so AlertText has to read the device language at each call and
    // not keep it from creation.
    LocalNotifications* reminder = MakeReminder();
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::EnumName(c.language));
        Application::SetSystemLanguage(c.language);
        core::GameFlags::forceEnglish = c.forceEnglish;
        EXPECT_EQ(reminder->AlertText(), c.chinese ? reminder->chineseAlertText : reminder->defaultAlertText);
    }
}

TEST_F(LocalNotificationsTest, ScheduledReminderRepeatsDailyWithBadgeAndDefaultSound) {
    LocalNotifications* reminder = MakeReminder();
    Application::SetSystemLanguage(SystemLanguage::ChineseSimplified);
    reminder->Schedule(DateTime(2026, 12, 31, 19, 0, 0));

    ASSERT_EQ(LocalNotificationService::scheduled().size(), 1u);
    const platform::LocalNotification& scheduled = LocalNotificationService::scheduled()[0];
    EXPECT_EQ(scheduled.fireDate, DateTime(2027, 1, 1, 18, 50, 0));
    EXPECT_EQ(scheduled.alertBody, reminder->chineseAlertText);
    EXPECT_TRUE(scheduled.hasAction);
    EXPECT_EQ(static_cast<int>(scheduled.repeatCalendar), 2);
    EXPECT_EQ(static_cast<int>(scheduled.repeatInterval), 16);
    EXPECT_EQ(scheduled.soundName, platform::LocalNotification::DefaultSoundName);
    EXPECT_EQ(scheduled.applicationIconBadgeNumber, 1);

    // The last argument turns repeating off, which shows as CalendarUnit::None on the second
    // scheduled entry.
    LocalNotifications::ScheduleDaily("Once", DateTime(2027, 1, 2, 8, 0, 0), false);
    EXPECT_EQ(LocalNotificationService::scheduled()[1].repeatInterval, platform::CalendarUnit::None);
}

TEST_F(LocalNotificationsTest, StartAndReturnClearEveryReminderAndTheBadge) {
    LocalNotifications* reminder = MakeReminder();
    // Held by reference, so that requests.back() after the Step sees the entry added since.
    const auto& requests = LocalNotificationService::requests();
    // These three are sent on creation, in this order: a notification without text and with badge
    // -1 shown at once, then the cancel, then the clearing of delivered ones.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].kind, Kind::PresentNow);
    EXPECT_EQ(requests[0].notification.applicationIconBadgeNumber, -1);
    EXPECT_TRUE(requests[0].notification.alertBody.empty());
    EXPECT_EQ(requests[1].kind, Kind::CancelAll);
    EXPECT_EQ(requests[2].kind, Kind::ClearDelivered);
    Step();
    // Registration is not part of creation. It comes with the first Step.
    EXPECT_EQ(requests.back().kind, Kind::RegisterForNotifications);
    EXPECT_EQ(LocalNotificationService::registeredTypes(), platform::NotificationType::Alert |
                                                               platform::NotificationType::Badge |
                                                               platform::NotificationType::Sound);

    // Both calls give a fire date of 2 May at 18:50, ten minutes before the delivery time below,
    // so the badge is set when the application returns.
    reminder->Schedule(DateTime(2026, 5, 1, 20, 0, 0));
    reminder->Schedule(DateTime(2026, 5, 1, 20, 0, 0));
    LocalNotificationService::DeliverDue(DateTime(2026, 5, 2, 19, 0, 0));
    ASSERT_EQ(LocalNotificationService::badgeNumber(), 1);

    // False means that the application comes back from a pause, and this must clear everything
    // checked below.
    engine().SendApplicationPause(false);

    EXPECT_TRUE(LocalNotificationService::scheduled().empty());
    EXPECT_TRUE(LocalNotificationService::delivered().empty());
    EXPECT_EQ(LocalNotificationService::badgeNumber(), 0);
}

TEST_F(LocalNotificationsTest, PauseAndQuitScheduleTheReminderFromTheDeviceClock) {
    // 2026-03-31 23:30 local time in UTC+08:00.
    platform::TimeZone::SetCurrent(*platform::TimeZone::Parse("UTC+08:00"));
    // This second is 15:30 UTC on 31 March, which the zone above turns into 23:30 the same day, so
    // the next calendar day is 1 April.
    platform::DeviceClock::SetStart(1774971000);
    MakeReminder();
    Step();
    engine().SendApplicationPause(true);
    ASSERT_EQ(LocalNotificationService::scheduled().size(), 1u);
    EXPECT_EQ(LocalNotificationService::scheduled()[0].fireDate, DateTime(2026, 4, 1, 18, 50, 0));
    // Returning clears the reminder that the pause scheduled, so the single entry counted at the
    // end comes from the quit.
    engine().SendApplicationPause(false);
    engine().SendApplicationQuit();
    EXPECT_EQ(LocalNotificationService::scheduled().size(), 1u);
}

TEST_F(LocalNotificationsTest, ComponentIsKeptAcrossSceneChanges) {
    // A Ref can be tested after its object is gone, which a raw pointer cannot, so it shows
    // whether the component outlived the scene load.
    const platform::Ref<LocalNotifications> reminder(MakeReminder());
    ASSERT_TRUE(engine().LoadScene(content::ContentRegistry::FirstScene()));
    Step();
    Step();
    EXPECT_TRUE(reminder);
}

}  // namespace
}  // namespace fern::services
