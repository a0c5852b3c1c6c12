/*
 * Sets values on a ProgressBarTween with real images and reads back the fill of the bar and of its
 * trail. The set-up makes a trail but does not attach it, so each test decides whether the bar has
 * one.
 */
#include "widgets/progress_bar_tween.h"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

namespace fern::ui {
namespace {

class ProgressBarTweenTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bar = MakeComponent<ProgressBarTween>("Bar");
        bar->image = bar->gameObject()->AddComponent<platform::Image>();
        trail = MakeComponent<platform::Image>("Trail");
    }

    ProgressBarTween* bar = nullptr;
    platform::Image* trail = nullptr;
};

TEST_F(ProgressBarTweenTest, TheBarJumpsAndTheTrailFollowsInOneSecond) {
    bar->imageTrail = trail;
    // Values above the range are capped, so 1.7 reads back as 1.
    bar->SetValue(1.7f);
    EXPECT_FLOAT_EQ(bar->GetValue(), 1.0f);
    bar->SetValue(0.25f);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.25f);
    RunSeconds(0.5f, 0.125f);
    // Halfway through the second the trail must still be above its goal, which rules out a jump.
    EXPECT_GT(trail->fillAmount(), 0.25f);
    RunSeconds(0.5f, 0.125f);
    EXPECT_FLOAT_EQ(trail->fillAmount(), 0.25f);
}

TEST_F(ProgressBarTweenTest, ANegativeValuePassesToTheEngineWhichShowsAnEmptyImage) {
    bar->imageTrail = trail;
    bar->SetValue(-0.2f);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.0f);
}

TEST_F(ProgressBarTweenTest, AnImageWithoutItsTrailIsNotUpdated) {
    // With no trail attached SetValue leaves the image alone, so 0.75 stays although 0.25 was
    // asked for.
    bar->image->SetFillAmount(0.75f);
    bar->SetValue(0.25f);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.75f);
}

}  // namespace
}  // namespace fern::ui
