#include <gtest/gtest.h>

#include "platform/objects/game_object.h"
#include "services/timed_reward_events.h"
#include "tests/support/engine_fixture.h"
#include "widgets/blink_toggle.h"

namespace fern::ui {
namespace {

using services::TimedRewardEvents;

class BlinkToggleTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        indicator = MakeObject("WaitIndicator");
        indicator->SetActive(false);
        blink = indicator->AddComponent<BlinkToggle>();
        message = MakeObject("TimedOut", indicator);
        blink->timeoutObject = message;
    }

    platform::GameObject* indicator = nullptr;
    platform::GameObject* message = nullptr;
    BlinkToggle* blink = nullptr;
};

// Frames of a quarter second add up exactly, so the fifth second is the twentieth frame.
TEST_F(BlinkToggleTest, EachShowingGetsItsOwnFiveSecondsBeforeItMarksTheRequestTimedOut) {
    indicator->SetActive(true);
    RunSeconds(4.0f, 0.25f);
    indicator->SetActive(false);
    indicator->SetActive(true);
    RunSeconds(4.75f, 0.25f);
    EXPECT_FALSE(message->activeSelf());
    EXPECT_FALSE(TimedRewardEvents::requestTimedOut);
    Step(0.25f);
    EXPECT_TRUE(message->activeSelf());
    EXPECT_TRUE(TimedRewardEvents::requestTimedOut);
    // Shown again, it hides its message and counts afresh; its close button hides it.
    indicator->SetActive(false);
    indicator->SetActive(true);
    EXPECT_FALSE(message->activeSelf());
    blink->Close();
    EXPECT_FALSE(indicator->activeSelf());
}

}  // namespace
}  // namespace fern::ui
