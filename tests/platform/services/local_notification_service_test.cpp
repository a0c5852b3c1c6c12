#include "platform/services/local_notification_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace fern::platform {
namespace {

LocalNotification DailyReminder(DateTime fire) {
    return {.fireDate = fire,
            .alertBody = "Your heroes are rested",
            .hasAction = true,
            .repeatCalendar = CalendarIdentifier::ChineseCalendar,
            .repeatInterval = CalendarUnit::Day,
            .soundName = std::string(LocalNotification::DefaultSoundName),
            .applicationIconBadgeNumber = 1};
}

// There is no text, only a negative badge number, which takes the badge back to 0 when presented.
LocalNotification BadgeClear() {
    return {.applicationIconBadgeNumber = -1};
}

using LocalNotificationServiceTest = test::EngineTest;

TEST_F(LocalNotificationServiceTest, ScheduledReminderIsKeptAsGivenAndRecorded) {
    LocalNotificationService::RegisterForNotifications(NotificationType::Alert);
    const LocalNotification reminder = DailyReminder(DateTime(2026, 3, 1, 18, 50, 0));
    LocalNotificationService::Schedule(reminder);
    // The same reminder is scheduled twice on purpose: equal reminders are not merged, so callers
    // that want one must cancel the earlier one.
    LocalNotificationService::Schedule(reminder);

    EXPECT_EQ(LocalNotificationService::registeredTypes(), NotificationType::Alert);
    const auto& scheduled = LocalNotificationService::scheduled();
    ASSERT_EQ(scheduled.size(), 2u) << "each schedule adds one, as the device does";
    EXPECT_EQ(scheduled[0].fireDate, DateTime(2026, 3, 1, 18, 50, 0));
    EXPECT_EQ(scheduled[0].repeatCalendar, CalendarIdentifier::ChineseCalendar);
    // Pins the numeric value of CalendarUnit::Day, so renumbering the enum breaks this test.
    EXPECT_EQ(static_cast<int>(scheduled[0].repeatInterval), 16);
    EXPECT_EQ(scheduled[0].applicationIconBadgeNumber, 1);
    EXPECT_EQ(LocalNotificationService::badgeNumber(), 0) << "the badge shows only once a reminder arrives";

    const auto& requests = LocalNotificationService::requests();
    // One registration and two schedules, in the order of the calls.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].types, NotificationType::Alert);
    EXPECT_EQ(requests[1].kind, LocalNotificationService::RequestKind::Schedule);
    EXPECT_EQ(requests[1].notification.alertBody, reminder.alertBody);
}

TEST_F(LocalNotificationServiceTest, DeliveredReminderSetsTheBadgeAndRepeatsNextDay) {
    LocalNotificationService::Schedule(DailyReminder(DateTime(2026, 1, 31, 18, 50, 0)));
    // One second before the fire time nothing may arrive.
    LocalNotificationService::DeliverDue(DateTime(2026, 1, 31, 18, 49, 59));
    EXPECT_TRUE(LocalNotificationService::delivered().empty());

    // By now the times of 31 January, 1 February and 2 February have all passed. They collapse
    // into one delivery, and the next date is the first 18:50 after this moment, on 3 February.
    LocalNotificationService::DeliverDue(DateTime(2026, 2, 3, 9, 0, 0));
    ASSERT_EQ(LocalNotificationService::delivered().size(), 1u)
        << "one arrival however long the device slept";
    EXPECT_EQ(LocalNotificationService::badgeNumber(), 1);
    ASSERT_EQ(LocalNotificationService::scheduled().size(), 1u);
    EXPECT_EQ(LocalNotificationService::scheduled()[0].fireDate, DateTime(2026, 2, 3, 18, 50, 0));
}

TEST_F(LocalNotificationServiceTest, ClearingTheBadgeAndEveryReminderLeavesNothing) {
    LocalNotificationService::Schedule(DailyReminder(DateTime(2026, 1, 1, 18, 50, 0)));
    LocalNotificationService::Schedule(DailyReminder(DateTime(2026, 1, 5, 18, 50, 0)));
    // Only the first reminder is due. It is delivered and goes back for 18:50 on 2 January, so two
    // reminders are waiting when CancelAll runs.
    LocalNotificationService::DeliverDue(DateTime(2026, 1, 2, 8, 0, 0));
    // Makes sure there is a badge to clear, as the check for 0 further down would otherwise prove
    // nothing.
    ASSERT_EQ(LocalNotificationService::badgeNumber(), 1);

    LocalNotificationService::PresentNow(BadgeClear());
    LocalNotificationService::CancelAll();
    LocalNotificationService::ClearDelivered();
    EXPECT_EQ(LocalNotificationService::badgeNumber(), 0);
    EXPECT_TRUE(LocalNotificationService::scheduled().empty());
    EXPECT_TRUE(LocalNotificationService::delivered().empty());
    const auto& requests = LocalNotificationService::requests();
    // Two schedules, then the three clearing calls in order. The delivery in between adds no
    // entry.
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[2].kind, LocalNotificationService::RequestKind::PresentNow);
    EXPECT_EQ(requests[2].notification.applicationIconBadgeNumber, -1);
    EXPECT_EQ(requests[3].kind, LocalNotificationService::RequestKind::CancelAll);
    EXPECT_EQ(requests[4].kind, LocalNotificationService::RequestKind::ClearDelivered);
}

TEST_F(LocalNotificationServiceTest, RepeatsMoveByTheirCalendarUnit) {
    struct Case {
        CalendarUnit unit;
        DateTime fire;
        DateTime now;
        std::optional<DateTime> next;
    };
    // Each row is delivered once, and next is what remains scheduled. In the first row now equals
    // the fire time, so a reminder is due at that exact moment. In the weekly row now falls on a
    // repeat, 8 May, and the next date is strictly later, 15 May. Hourly, 14:30 leads to 15:00.
    const Case cases[] = {
        {CalendarUnit::None, DateTime(2026, 5, 1, 12, 0, 0), DateTime(2026, 5, 1, 12, 0, 0), std::nullopt},
        {CalendarUnit::Hour, DateTime(2026, 5, 1, 12, 0, 0), DateTime(2026, 5, 1, 14, 30, 0),
         DateTime(2026, 5, 1, 15, 0, 0)},
        {CalendarUnit::Week, DateTime(2026, 5, 1, 12, 0, 0), DateTime(2026, 5, 8, 12, 0, 0),
         DateTime(2026, 5, 15, 12, 0, 0)},
        {CalendarUnit::Month, DateTime(2026, 1, 31, 9, 0, 0), DateTime(2026, 2, 1, 0, 0, 0),
         DateTime(2026, 2, 28, 9, 0, 0)},
        {CalendarUnit::Year, DateTime(2024, 2, 29, 9, 0, 0), DateTime(2024, 3, 1, 0, 0, 0),
         DateTime(2025, 2, 28, 9, 0, 0)},
        {CalendarUnit::Era, DateTime(2026, 5, 1, 12, 0, 0), DateTime(2026, 5, 2, 0, 0, 0), std::nullopt},
        {CalendarUnit::Day, DateTime(9999, 12, 31, 18, 0, 0), DateTime(9999, 12, 31, 19, 0, 0), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fire.ToString() + " unit " + std::to_string(static_cast<int>(c.unit)));
        // Starts each row with empty lists, so the counts below belong to that row alone.
        RestartEngine();
        LocalNotification notification = DailyReminder(c.fire);
        notification.repeatInterval = c.unit;
        LocalNotificationService::Schedule(notification);
        LocalNotificationService::DeliverDue(c.now);
        EXPECT_EQ(LocalNotificationService::delivered().size(), 1u);
        ASSERT_EQ(LocalNotificationService::scheduled().size(), c.next ? 1u : 0u);
        if (c.next) {
            EXPECT_EQ(LocalNotificationService::scheduled()[0].fireDate, *c.next);
        }
    }
    EXPECT_TRUE(log().Contains("not supported"));
}

TEST_F(LocalNotificationServiceTest, WithoutPermissionNotificationsAreDropped) {
    // Without permission both calls are dropped without touching the badge, but they still appear
    // in the requests.
    LocalNotificationService::config().permissionGranted = false;
    LocalNotificationService::Schedule(DailyReminder(DateTime(2026, 1, 1, 18, 50, 0)));
    LocalNotificationService::PresentNow(DailyReminder(DateTime(2026, 1, 1, 18, 50, 0)));
    EXPECT_TRUE(LocalNotificationService::scheduled().empty());
    EXPECT_TRUE(LocalNotificationService::delivered().empty());
    EXPECT_EQ(LocalNotificationService::badgeNumber(), 0);
    EXPECT_EQ(LocalNotificationService::requests().size(), 2u);
}

TEST_F(LocalNotificationServiceTest, BadgeOnlyNotificationNeverReachesTheNotificationCentre) {
    // Without any text there is nothing to list, so only the badge changes.
    LocalNotificationService::PresentNow({.applicationIconBadgeNumber = 3});
    EXPECT_EQ(LocalNotificationService::badgeNumber(), 3);
    EXPECT_TRUE(LocalNotificationService::delivered().empty());
    // This one has text, so it is listed, and its badge number of 0 means no change, unlike the
    // negative number that clears.
    LocalNotificationService::PresentNow({.alertBody = "Hello", .applicationIconBadgeNumber = 0});
    EXPECT_EQ(LocalNotificationService::badgeNumber(), 3) << "badge 0 leaves the badge alone";
    EXPECT_EQ(LocalNotificationService::delivered().size(), 1u);
}

}  // namespace
}  // namespace fern::platform
