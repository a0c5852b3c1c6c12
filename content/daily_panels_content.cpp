/*
 * Builds the refill timer and the login calendar as object trees under the canvas it is given, and
 * wires each panel's component to the objects it controls. Both builders follow one order: create
 * the root, switch it off, add the component, fill in its fields and children, then switch the
 * root on. Switching it on earlier would start the component with fields still unset. Backdrops
 * hang on the canvas beside the roots, so switching a root does not switch its backdrop. The stage
 * buttons come from the stage table, the calendar's rewards from a fixed array.
 */
#include "content/daily_panels_content.h"

#include <array>
#include <string>

#include "content/menu_builder.h"
#include "content/stage_table.h"
#include "menus/daily/daily_reward_panel.h"
#include "menus/daily/daily_stage_button.h"
#include "menus/daily/timed_reward_panel.h"
#include "menus/map/reward_claim.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/transform.h"
#include "platform/render/particle_system.h"
#include "widgets/blink_toggle.h"

namespace fern::content {

using platform::GameObject;
using platform::Vector2;

namespace {

constexpr Vector2 kScreen{1136.0f, 640.0f};
constexpr platform::Color kClearShade{0.0f, 0.0f, 0.0f, 0.0f};
// The refill window waits below the screen and slides up.
constexpr platform::Vector3 kWindowBelow{0.0f, -700.0f, 0.0f};

struct DayReward {
    // As a reward line counts them: 0 Coins, 1 Crystals, 2 Gems, 3 an item.
    int type;
    // Reaches the day item only as its label's text, such as x150 on day 2; the claim component is
    // given the type alone.
    int amount;
};
// Names the object that a type 3 entry's claim gets as its target.
constexpr std::string_view kLastDayItem = "Hero1Weapon1";
// Entry i is day i + 1: index 2 makes day 3 worth 5 Crystals, and index 29 makes day 30 the item.
// A surplus entry would not compile, while a missing one would silently become zero Coins.
constexpr std::array<DayReward, ui::DailyRewardPanel::dayCount> kDays{{
    {0, 100}, {0, 150}, {1, 5},   {0, 200}, {2, 2},  {0, 250}, {1, 10}, {0, 300}, {0, 350}, {2, 3},
    {0, 400}, {1, 15},  {0, 450}, {0, 500}, {2, 5},  {0, 550}, {1, 20}, {0, 600}, {0, 650}, {2, 8},
    {0, 700}, {1, 25},  {0, 750}, {0, 800}, {2, 10}, {0, 850}, {1, 30}, {0, 900}, {2, 15},  {3, 1},
}};

// Comes back switched off and fully clear. Both callers fetch its Image for their panel's backdrop
// field, so the component added here has to stay.
GameObject* Backdrop(std::string_view name, GameObject* parent) {
    GameObject* backdrop = MenuBuilder::Widget(name, parent, {}, kScreen);
    backdrop->AddComponent<platform::Image>()->SetColor(kClearShade);
    backdrop->SetActive(false);
    return backdrop;
}

void AddDailyButton(const StageTable::Stage& stage, GameObject* window, float x) {
    const std::string name =
        std::string(DailyPanelsContent::dailyButtonPrefix) + std::to_string(stage.number);
    // Made without a handler, because the target is a component on the button's own object and can
    // be added only once that object exists.
    platform::Button* button = MenuBuilder::Button(name, window, {x, 0.0f}, nullptr, {}, {160.0f, 120.0f});
    auto* daily = button->gameObject()->AddComponent<ui::DailyStageButton>();
    // The method is given as text, so a rename of Enter has to be repeated here.
    button->onClick.AddPersistentListener(daily, "Enter");
    daily->record = StageTable::MakeRecord(stage);
    daily->entryPrice = stage.entryGems;
    MenuBuilder::Label("Name", button->gameObject(), {0.0f, 40.0f}, stage.english);
    MenuBuilder::Label("Price", button->gameObject(), {0.0f, -40.0f}, std::to_string(stage.entryGems));
    daily->attemptsText = MenuBuilder::Label("Attempts", button->gameObject(), {50.0f, 40.0f});
    // As large as the button, so that it covers the button whole when shown.
    GameObject* exhausted =
        MenuBuilder::Widget(DailyPanelsContent::exhaustedObject, button->gameObject(), {}, {160.0f, 120.0f});
    exhausted->AddComponent<platform::Image>();
    exhausted->SetActive(false);
    daily->exhaustedObject = exhausted;
}

// Called while root is still off, so the blink component has its timeoutObject before root is
// switched on. The Close button made here calls the blink component, not the timer.
void AddWaitIndicator(ui::TimedRewardPanel* timer, GameObject* root) {
    GameObject* indicator =
        MenuBuilder::Widget(DailyPanelsContent::timerWaitObject, root, {}, {300.0f, 120.0f});
    MenuBuilder::Label("Waiting", indicator, {0.0f, 30.0f}, "Asking the server for the time...");
    auto* blink = indicator->AddComponent<ui::BlinkToggle>();
    GameObject* timedOut =
        MenuBuilder::Widget(DailyPanelsContent::timedOutObject, indicator, {0.0f, -20.0f}, {300.0f, 80.0f});
    MenuBuilder::Label("Message", timedOut, {0.0f, 10.0f}, "The server did not answer");
    MenuBuilder::Button(DailyPanelsContent::closeWaitObject, timedOut, {0.0f, -30.0f}, blink, "Close");
    blink->timeoutObject = timedOut;
    indicator->SetActive(false);
    timer->waitIndicator = indicator;
}

void AddRefillTimer(GameObject* canvas) {
    GameObject* backdrop = Backdrop("RefillBackdrop", canvas);
    GameObject* root = MenuBuilder::Widget(DailyPanelsContent::timerObject, canvas, {}, {1.0f, 1.0f});
    // Wired while inactive: its awake hides the finished panel.
    root->SetActive(false);
    auto* timer = root->AddComponent<ui::TimedRewardPanel>();
    timer->backdrop = backdrop->GetComponent<platform::Image>();
    GameObject* panel = MenuBuilder::Widget(DailyPanelsContent::timerPanelObject, root, {}, kScreen);
    GameObject* window = MenuBuilder::Widget("RefillWindow", panel, {}, {800.0f, 400.0f});
    // With both centred, a window 400 high has left a screen 640 high once it is 320 + 200 = 520
    // down, so 700 hides it completely.
    window->transform()->SetLocalPosition(kWindowBelow);
    MenuBuilder::Label("Title", window, {0.0f, 160.0f}, "Daily stages");
    timer->timerText = MenuBuilder::Label(DailyPanelsContent::timerTextObject, window, {0.0f, 110.0f});
    // Daily stages are placed in table order at -200, 0 and 200. A fourth would land at 400, which
    // is already half the window's width of 800.
    float x = -200.0f;
    for (const StageTable::Stage& stage : StageTable::All()) {
        if (!stage.daily) continue;
        AddDailyButton(stage, window, x);
        x += 200.0f;
    }
    platform::Button* buy =
        MenuBuilder::Button(DailyPanelsContent::buyRefillObject, window, {0.0f, -140.0f}, timer, "BuyRefill");
    // Reads the panel's own price constant, so a change of price there shows here too.
    MenuBuilder::Label("Price", buy->gameObject(), {}, std::to_string(ui::TimedRewardPanel::refillPrice));
    MenuBuilder::Button(DailyPanelsContent::closeTimerObject, window, {360.0f, 170.0f}, timer, "Close",
                        {60.0f, 60.0f});
    timer->panel = panel;
    timer->window = window;
    AddWaitIndicator(timer, root);
    root->SetActive(true);
}

// The day items go into the window, but the object for an item reward goes under a separate holder
// that stays switched off.
void AddDayItems(ui::DailyRewardPanel* calendar, GameObject* window) {
    GameObject* items = MenuBuilder::Widget("CalendarItems", calendar->gameObject(), {}, {1.0f, 1.0f});
    items->SetActive(false);
    for (std::size_t i = 0; i < kDays.size(); ++i) {
        // Ten days to a row, three rows. Day 13 has i = 12, so column 2 and row 1, which puts it
        // at (-250, 20); day 30 ends the grid at (450, -80). Steps of 100 leave a gap of 10
        // between items 90 wide.
        const auto column = static_cast<float>(i % 10);
        const auto row = static_cast<float>(i / 10);
        GameObject* day =
            MenuBuilder::Widget(std::string(DailyPanelsContent::dayItemPrefix) + std::to_string(i + 1),
                                window, {-450.0f + 100.0f * column, 120.0f - 100.0f * row}, {90.0f, 90.0f});
        auto* claim = day->AddComponent<ui::RewardClaim>();
        claim->type = kDays[i].type;
        // One child only: the calendar puts its claim marker on items that have no more than that.
        MenuBuilder::Label("Amount", day, {}, "x" + std::to_string(kDays[i].amount));
        if (claim->type == 3) claim->target = MenuBuilder::Widget(kLastDayItem, items, {}, {1.0f, 1.0f});
    }
}

void AddLoginCalendar(GameObject* canvas) {
    GameObject* backdrop = Backdrop("CalendarBackdrop", canvas);
    GameObject* root = MenuBuilder::Widget(DailyPanelsContent::calendarObject, canvas, {}, {1.0f, 1.0f});
    // Wired while inactive, so its awake collects every day item.
    root->SetActive(false);
    auto* calendar = root->AddComponent<ui::DailyRewardPanel>();
    calendar->backdrop = backdrop->GetComponent<platform::Image>();
    // An ordinary object serves as the prefab, kept switched off so that the template itself does
    // not show.
    GameObject* marker = MenuBuilder::Widget("ClaimMarkerTemplate", root, {}, {60.0f, 60.0f});
    marker->AddComponent<platform::Image>();
    marker->SetActive(false);
    calendar->markerPrefab = marker;
    // This name belongs to the panel class, unlike the names taken from DailyPanelsContent, so
    // change it there.
    GameObject* window =
        MenuBuilder::Widget(ui::DailyRewardPanel::calendarWindowName, root, {}, {1040.0f, 480.0f});
    MenuBuilder::Label("Title", window, {0.0f, 210.0f}, "Daily login rewards");
    AddDayItems(calendar, window);
    GameObject* today = MenuBuilder::Widget("TodayMarker", window, {}, {96.0f, 96.0f});
    today->AddComponent<platform::Image>();
    calendar->todayMarker = today;
    calendar->claimButton =
        MenuBuilder::Button(DailyPanelsContent::claimObject, window, {0.0f, -200.0f}, calendar, "Claim")
            ->gameObject();
    MenuBuilder::Button(DailyPanelsContent::closeCalendarObject, window, {490.0f, 210.0f}, calendar, "Close",
                        {60.0f, 60.0f});
    // The window and the waiting notice are both off before the root goes on, so neither shows
    // merely because the root is active.
    window->SetActive(false);
    GameObject* waiting =
        MenuBuilder::Widget(DailyPanelsContent::calendarWaitObject, root, {}, {300.0f, 80.0f});
    MenuBuilder::Label("Waiting", waiting, {}, "Asking the server for the time...");
    waiting->SetActive(false);
    calendar->waitIndicator = waiting;
    root->SetActive(true);
    // Given no parent, so it is not switched with the calendar's root. No field of the calendar is
    // set to it here; the panel class supplies only its name.
    MenuBuilder::Child(ui::DailyRewardPanel::calendarEffectObject, nullptr)
        ->AddComponent<platform::ParticleSystem>();
}

}  // namespace

void DailyPanelsContent::Add(GameObject* canvas) {
    AddRefillTimer(canvas);
    AddLoginCalendar(canvas);
}

}  // namespace fern::content
