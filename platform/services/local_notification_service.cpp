/*
 * Keeps local notifications in one in-memory state and moves them from a scheduled list to a
 * delivered list. The game's calls first record a request; scheduling and presenting then pass a
 * permission check before they change anything else. Time moves only through DeliverDue, which
 * hands due entries to the same delivery helper that immediate presentation uses, then works out
 * the next date of repeating ones. Fixed-length repeats are computed in ticks, month-based ones
 * through calendar arithmetic.
 */
#include "platform/services/local_notification_service.h"

#include <algorithm>
#include <optional>

#include "platform/base/log.h"
#include "platform/services/stand_in_state.h"
#include "platform/text/time_span.h"

namespace fern::platform {

namespace {

struct NotificationState {
    LocalNotificationService::Config config;
    std::vector<LocalNotificationService::Request> requests;
    std::vector<LocalNotification> scheduled;
    std::vector<LocalNotification> delivered;
    NotificationType registeredTypes = NotificationType::None;
    int badge = 0;
};

// Names the accessor, not an object: each call returns the one shared state, which a statics reset
// replaces with a fresh one.
constexpr auto NotificationCurrent = StandInState<NotificationState>;

// Gives none for Month and Year because their length varies; MonthsOf covers those. None and Era
// have no period in either helper.
std::optional<int64_t> FixedPeriodTicks(CalendarUnit unit) {
    switch (unit) {
        case CalendarUnit::Week:
            return 7 * TimeSpan::TicksPerDay;
        case CalendarUnit::Day:
            return TimeSpan::TicksPerDay;
        case CalendarUnit::Hour:
            return TimeSpan::TicksPerHour;
        case CalendarUnit::Minute:
            return TimeSpan::TicksPerMinute;
        case CalendarUnit::Second:
            return TimeSpan::TicksPerSecond;
        default:
            return std::nullopt;
    }
}

int MonthsOf(CalendarUnit unit) {
    if (unit == CalendarUnit::Month) return 1;
    if (unit == CalendarUnit::Year) return 12;
    return 0;
}

// Era is the declared unit besides None that fails this test, so Schedule turns it into a single
// firing.
bool Repeats(CalendarUnit unit) {
    return FixedPeriodTicks(unit) || MonthsOf(unit) > 0;
}

// The same day and clock time `months` later; a day the month does not have becomes its last day.
DateTime AddMonths(DateTime date, int months) {
    // Counts months from year 0 so that a year change needs no special case. 31 January 2023 plus
    // 1 gives 2023 * 12 + 0 + 1 = 24277, hence year 2023, month 2, and the day is cut from 31 to
    // 28.
    const int index = date.Year() * 12 + (date.Month() - 1) + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    // The largest date doubles as the sign that the calendar ran out; NextAfter tests for exactly
    // this value.
    if (year > 9999) return DateTime::MaxValue();
    const int day = std::min(date.Day(), DateTime::DaysInMonth(year, month));
    return DateTime(year, month, day) + date.TimeOfDay();
}

// The first time the repeat falls after `now`; none when the calendar runs out first.
std::optional<DateTime> NextAfter(DateTime fire, CalendarUnit unit, DateTime now) {
    if (const auto period = FixedPeriodTicks(unit)) {
        // Needs `fire` no later than `now`, which DeliverDue ensures. The added 1 makes the result
        // strictly later: a daily 09:00 notification checked 49 hours after firing gives 49 / 24 +
        // 1 = 3 steps, and one checked at its exact time gives 1.
        const int64_t steps = (now - fire).Ticks() / *period + 1;
        // Compares step counts before multiplying, so a date beyond the calendar is refused
        // without being computed.
        if (steps > (DateTime::MaxValue().Ticks() - fire.Ticks()) / *period) return std::nullopt;
        return fire.AddTicks(steps * *period);
    }
    const int months = MonthsOf(unit);
    // Ends only because `months` is positive: Schedule has already replaced units without a period
    // by None, and DeliverDue skips those. With 0 months the date would stay put and the loop
    // would not finish.
    for (int step = 1;; ++step) {
        const DateTime next = AddMonths(fire, months * step);
        if (next == DateTime::MaxValue()) return std::nullopt;
        if (next > now) return next;
    }
}

void Deliver(const LocalNotification& notification) {
    NotificationState& state = NotificationCurrent();
    if (!notification.alertBody.empty()) state.delivered.push_back(notification);
    // The number replaces the badge and is not added to it. This happens even for a notification
    // without text, which is left out of the delivered list.
    if (notification.applicationIconBadgeNumber > 0) state.badge = notification.applicationIconBadgeNumber;
    if (notification.applicationIconBadgeNumber < 0) state.badge = 0;
}

bool Permitted() {
    if (NotificationCurrent().config.permissionGranted) return true;
    Log::Info("Notifications: no permission; the notification was dropped");
    return false;
}

}  // namespace

void LocalNotificationService::RegisterForNotifications(NotificationType types) {
    NotificationState& state = NotificationCurrent();
    state.requests.push_back({.kind = RequestKind::RegisterForNotifications, .types = types});
    // Types add up over calls: registering Badge (1) and later Alert (4) leaves 5. The permission
    // check does not look at them.
    state.registeredTypes = state.registeredTypes | types;
}

void LocalNotificationService::Schedule(const LocalNotification& notification) {
    NotificationState& state = NotificationCurrent();
    // Recorded before the permission check and before the interval is adjusted, so the request
    // shows what was asked even if nothing gets scheduled.
    state.requests.push_back({.kind = RequestKind::Schedule, .notification = notification});
    if (!Permitted()) return;
    LocalNotification kept = notification;
    if (kept.repeatInterval != CalendarUnit::None && !Repeats(kept.repeatInterval)) {
        Log::Warning("Notifications: repeat interval " +
                     std::to_string(static_cast<int>(kept.repeatInterval)) +
                     " is not supported; the notification fires once");
        kept.repeatInterval = CalendarUnit::None;
    }
    state.scheduled.push_back(kept);
    Log::Info("Notifications: notification scheduled for " + kept.fireDate.ToString());
}

void LocalNotificationService::PresentNow(const LocalNotification& notification) {
    NotificationCurrent().requests.push_back({.kind = RequestKind::PresentNow, .notification = notification});
    if (Permitted()) Deliver(notification);
}

void LocalNotificationService::CancelAll() {
    NotificationState& state = NotificationCurrent();
    state.requests.push_back({.kind = RequestKind::CancelAll});
    state.scheduled.clear();
}

void LocalNotificationService::ClearDelivered() {
    NotificationState& state = NotificationCurrent();
    state.requests.push_back({.kind = RequestKind::ClearDelivered});
    state.delivered.clear();
}

const std::vector<LocalNotification>& LocalNotificationService::scheduled() {
    return NotificationCurrent().scheduled;
}

const std::vector<LocalNotification>& LocalNotificationService::delivered() {
    return NotificationCurrent().delivered;
}

int LocalNotificationService::badgeNumber() {
    return NotificationCurrent().badge;
}

NotificationType LocalNotificationService::registeredTypes() {
    return NotificationCurrent().registeredTypes;
}

void LocalNotificationService::DeliverDue(DateTime now) {
    std::vector<LocalNotification> waiting;
    // Deliver touches only the delivered list and the badge, so the references into the scheduled
    // list hold throughout the loop.
    for (LocalNotification& notification : NotificationCurrent().scheduled) {
        if (notification.fireDate > now) {
            waiting.push_back(notification);
            continue;
        }
        Deliver(notification);
        if (notification.repeatInterval == CalendarUnit::None) continue;
        // Without a next date inside the calendar the notification is not kept, just like one that
        // fires once.
        if (const auto next = NextAfter(notification.fireDate, notification.repeatInterval, now)) {
            notification.fireDate = *next;
            waiting.push_back(notification);
        }
    }
    NotificationCurrent().scheduled = std::move(waiting);
}

LocalNotificationService::Config& LocalNotificationService::config() {
    return NotificationCurrent().config;
}

const std::vector<LocalNotificationService::Request>& LocalNotificationService::requests() {
    return NotificationCurrent().requests;
}

}  // namespace fern::platform
