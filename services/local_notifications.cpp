/*
 * Schedules a repeating reminder when the game is left and clears it when the game is back. Awake
 * and resuming clear, pausing and quitting schedule, and Start registers for notifications.
 * Scheduling takes the device time, derives the next day's fire date and passes it, with the text
 * for the device language, to the notification service. The object must outlive scene changes to
 * keep receiving the pause and quit calls.
 */
#include "services/local_notifications.h"

#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/objects/engine.h"
#include "platform/services/local_notification_service.h"
#include "platform/time/device_clock.h"

namespace fern::services {

using platform::DateTime;
using platform::LocalNotification;
using platform::LocalNotificationService;

namespace {

// The engine's iOS values: calendar 2 and the day unit.
constexpr auto kRepeatCalendar = static_cast<platform::CalendarIdentifier>(2);
constexpr auto kRepeatInterval = platform::CalendarUnit::Day;
constexpr int kReminderBadge = 1;
// A badge number below zero clears the badge.
constexpr int kClearBadge = -1;

}  // namespace

void LocalNotifications::Awake() {
    platform::DontDestroyOnLoad(gameObject());
    ClearAll();
}

void LocalNotifications::Start() {
    Register();
}

void LocalNotifications::OnApplicationPause(bool paused) {
    if (paused) {
        Schedule();
    } else {
        ClearAll();
    }
}

void LocalNotifications::OnApplicationQuit() {
    Schedule();
}

// The reminder sets the badge and plays the default sound too, which each need their own permission.
void LocalNotifications::Register() {
    using platform::NotificationType;
    LocalNotificationService::RegisterForNotifications(NotificationType::Alert | NotificationType::Badge |
                                                       NotificationType::Sound);
}

void LocalNotifications::ClearAll() {
    LocalNotification badgeClear;
    // The badge number travels on a notification presented at once, which is given no text or
    // sound here.
    badgeClear.applicationIconBadgeNumber = kClearBadge;
    LocalNotificationService::PresentNow(badgeClear);
    LocalNotificationService::CancelAll();
    LocalNotificationService::ClearDelivered();
}

void LocalNotifications::Schedule() {
    Schedule(platform::DeviceClock::Now());
}

void LocalNotifications::Schedule(DateTime now) {
    ScheduleDaily(AlertText(), NextFireDate(now), true);
}

void LocalNotifications::ScheduleDaily(std::string_view text, DateTime fireDate, bool repeat) {
    LocalNotification reminder;
    reminder.fireDate = fireDate;
    reminder.alertBody = std::string(text);
    reminder.hasAction = true;
    // Without repeat, the calendar and interval stay at the notification's defaults.
    if (repeat) {
        reminder.repeatCalendar = kRepeatCalendar;
        reminder.repeatInterval = kRepeatInterval;
    }
    reminder.soundName = std::string(LocalNotification::DefaultSoundName);
    reminder.applicationIconBadgeNumber = kReminderBadge;
    LocalNotificationService::Schedule(reminder);
}

DateTime LocalNotifications::NextFireDate(DateTime now) {
    // Counts calendar days, not 24 hours: 5 May 00:10 and 5 May 23:50 both give 6 May 18:50, and
    // 31 December rolls into the next year.
    const DateTime tomorrow = now.Date().AddDays(1);
    return DateTime(tomorrow.Year(), tomorrow.Month(), tomorrow.Day(), reminderHour, reminderMinute, 0);
}

const std::string& LocalNotifications::AlertText() const {
    // The result refers to a member, so it is valid only while this object lives.
    return platform::Application::systemLanguage() == platform::SystemLanguage::ChineseSimplified
               ? chineseAlertText
               : defaultAlertText;
}

}  // namespace fern::services
