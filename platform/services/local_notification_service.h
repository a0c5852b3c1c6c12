#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/date_time.h"

namespace fern::platform {

// The engine's iOS notification enumerations; the values are the engine's.
enum class NotificationType { None = 0, Badge = 1, Sound = 2, Alert = 4 };
enum class CalendarIdentifier {
    GregorianCalendar = 0,
    BuddhistCalendar = 1,
    ChineseCalendar = 2,
    HebrewCalendar = 3,
    IslamicCalendar = 4,
    IslamicCivilCalendar = 5,
    JapaneseCalendar = 6,
    RepublicOfChinaCalendar = 7,
    PersianCalendar = 8,
    IndianCalendar = 9,
    ISO8601Calendar = 10,
};
// None: the notification fires once.
enum class CalendarUnit {
    None = 0,
    Era = 2,
    Year = 4,
    Month = 8,
    Day = 16,
    Hour = 32,
    Minute = 64,
    Second = 128,
    Week = 256
};

constexpr NotificationType operator|(NotificationType a, NotificationType b) {
    return static_cast<NotificationType>(static_cast<int>(a) | static_cast<int>(b));
}

struct LocalNotification {
    static constexpr std::string_view DefaultSoundName = "UILocalNotificationDefaultSoundName";

    // Local date and time.
    DateTime fireDate{};
    std::string alertBody{};
    bool hasAction = true;
    CalendarIdentifier repeatCalendar = CalendarIdentifier::GregorianCalendar;
    CalendarUnit repeatInterval = CalendarUnit::None;
    std::string soundName{};
    // Shown on the icon when the notification arrives; 0 leaves the badge alone, a negative number clears it.
    int applicationIconBadgeNumber = 0;
};

// Stand-in of the device's local notifications and icon badge. Scheduling and cancelling act at once, as on
// the device. Without the player's permission (`permissionGranted`) every notification is dropped. The
// device clock is not the engine's: a test or the runner moves it with DeliverDue. Every call is recorded.
struct LocalNotificationService {
    struct Config {
        bool permissionGranted = true;
    };
    enum class RequestKind { RegisterForNotifications, Schedule, PresentNow, CancelAll, ClearDelivered };
    struct Request {
        RequestKind kind{};
        // RegisterForNotifications.
        NotificationType types = NotificationType::None;
        // Schedule, PresentNow.
        LocalNotification notification{};
    };

    static void RegisterForNotifications(NotificationType types);
    static void Schedule(const LocalNotification& notification);
    // Delivers the notification now: it reaches the notification centre (when it has text) and sets the
    // badge.
    static void PresentNow(const LocalNotification& notification);
    // Removes every scheduled notification.
    static void CancelAll();
    // Removes every delivered notification from the notification centre; the badge stays.
    static void ClearDelivered();

    static const std::vector<LocalNotification>& scheduled();
    static const std::vector<LocalNotification>& delivered();
    static int badgeNumber();
    static NotificationType registeredTypes();

    // The device clock reached `now` (local time): every scheduled notification due by then is delivered
    // once; a repeating one moves to its first time after `now`, any other is removed. Repeats follow the
    // Gregorian calendar whatever repeat calendar is set.
    static void DeliverDue(DateTime now);

    static Config& config();
    static const std::vector<Request>& requests();
};

}  // namespace fern::platform
