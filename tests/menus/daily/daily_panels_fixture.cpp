/*
 * Gives the daily-panel tests a listener for game events, a canvas built on demand and a way to
 * open the refill timer at a chosen server time. SetUp runs first and Build next; OpenTimerAt
 * comes after Build, since it raises an event and waits for the panel to appear.
 */
#include "tests/menus/daily/daily_panels_fixture.h"

#include "content/daily_panels_content.h"
#include "content/menu_builder.h"
#include "platform/objects/component.h"
#include "platform/objects/engine.h"

namespace fern::test {

void DailySignals::OnEnable() {
    core::MessageEvents::NoticeRequested.Add(this, &DailySignals::OnNotice);
    core::MessageEvents::ShopRequested.Add(this, &DailySignals::OnShop);
    services::TimedRewardEvents::RefillBought.Add(this, &DailySignals::OnRefill);
}

// Takes off the same object and method pairs that OnEnable added, so the static events keep no
// call to a disabled listener.
void DailySignals::OnDisable() {
    core::MessageEvents::NoticeRequested.Remove(this, &DailySignals::OnNotice);
    core::MessageEvents::ShopRequested.Remove(this, &DailySignals::OnShop);
    services::TimedRewardEvents::RefillBought.Remove(this, &DailySignals::OnRefill);
}

void DailyPanelsTest::SetUp() {
    ServiceCallTest::SetUp();
    // A daily stage's entry loads the battle; the client stays, as the game's does, and so does the listener.
    platform::DontDestroyOnLoad(Find("WebService"));
    signals = MakeComponent<DailySignals>("DailySignals");
    platform::DontDestroyOnLoad(signals->gameObject());
}

void DailyPanelsTest::Build() {
    content::DailyPanelsContent::Add(content::MenuBuilder::Canvas("Canvas"));
    Step();
}

bool DailyPanelsTest::TimerShown() const {
    return Find(content::DailyPanelsContent::timerPanelObject) != nullptr;
}

bool DailyPanelsTest::OpenTimerAt(std::int64_t serverSeconds) {
    // The clock goes first, because the answer carries the time the service holds when it is
    // asked.
    service().SetNow(serverSeconds);
    services::TimedRewardEvents::RaiseOpenRequested(true);
    if (!RunUntilWebAnswered([this] { return TimerShown(); })) return false;
    // The window slides in.
    RunSeconds(0.25f);
    return true;
}

}  // namespace fern::test
