#pragma once

#include <string>
#include <string_view>

#include "platform/objects/behaviour.h"
#include "platform/text/date_time.h"

namespace fern::services {

// The daily reminder: scheduled for 18:50 of the next day, repeating daily, whenever the game goes to the
// background or quits; every scheduled and delivered reminder is removed and the badge cleared when the
// game starts or comes back. Kept across scene changes, so it sits in a scene that loads once per run.
class LocalNotifications : public platform::Behaviour {
public:
    static constexpr int reminderHour = 18;
    static constexpr int reminderMinute = 50;

    // The reminder's text on a Simplified-Chinese device, and on every other.
    std::string chineseAlertText;
    std::string defaultAlertText;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Alerts only.
    static void Register();
    static void ClearAll();
    // The reminder for the day after the device's current local date.
    void Schedule();
    void Schedule(platform::DateTime now);
    static void ScheduleDaily(std::string_view text, platform::DateTime fireDate, bool repeat);

    // 18:50:00 of the calendar day after `now`'s.
    static platform::DateTime NextFireDate(platform::DateTime now);
    // Only Simplified Chinese counts; the generic Chinese device language does not.
    const std::string& AlertText() const;
};

}  // namespace fern::services
