#pragma once

#include <string_view>

#include "platform/objects/game_object.h"

namespace fern::content {

// The home scene's daily panels: the refill timer with a button for every daily stage of the stage table,
// and the thirty-day login calendar.
struct DailyPanelsContent {
    static constexpr std::string_view timerObject = "RefillTimer";
    static constexpr std::string_view timerPanelObject = "RefillPanel";
    static constexpr std::string_view timerTextObject = "RefillTimerText";
    static constexpr std::string_view buyRefillObject = "BuyRefillButton";
    static constexpr std::string_view closeTimerObject = "CloseRefillButton";
    static constexpr std::string_view timerWaitObject = "RefillWaitIndicator";
    static constexpr std::string_view timedOutObject = "RefillTimedOut";
    static constexpr std::string_view closeWaitObject = "CloseWaitButton";
    // A daily stage's button is this prefix and the stage's number; its attempts are stored under that name.
    static constexpr std::string_view dailyButtonPrefix = "DailyStage";
    static constexpr std::string_view exhaustedObject = "Exhausted";
    static constexpr std::string_view calendarObject = "LoginCalendar";
    static constexpr std::string_view claimObject = "ClaimDayButton";
    static constexpr std::string_view closeCalendarObject = "CloseCalendarButton";
    static constexpr std::string_view calendarWaitObject = "CalendarWaitIndicator";
    // Day items are this prefix and the day, 1 to 30.
    static constexpr std::string_view dayItemPrefix = "Day";

    static void Add(platform::GameObject* canvas);
};

}  // namespace fern::content
