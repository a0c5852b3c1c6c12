/*
 * Steps an engine fixture in fixed frames and reads transforms and colours between steps, to check
 * a tween move, a gather-and-fade and a delayed pulse. The first three tests add the component,
 * set its fields before the first step, then compare the state early on with the state once the
 * effect has run its course. The last one calls a method directly and reads the static scene
 * target.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/effects/gather_fade_effect.h"
#include "battle/effects/tween_move_effect.h"
#include "battle/hud/delayed_pulse.h"
#include "core/keys.h"
#include "core/scene_loader.h"
#include "platform/canvas/image.h"
#include "platform/objects/transform.h"
#include "tests/support/engine_fixture.h"

namespace fern::battle {
namespace {

using platform::Vector3;

// One sixteenth of a second is exact in binary floating point, so adding up frames brings no
// rounding: 0.25 s is exactly 4 frames and 1.5 s exactly 24.
constexpr float kMarkerFrame = 0.0625f;
const Vector3 kOne{1.0f, 1.0f, 1.0f};

using MarkerEffectsTest = test::EngineTest;

TEST_F(MarkerEffectsTest, MovesSettleExactlyWhereTheElementWas) {
    struct Case {
        int mode;
        Vector3 firstScale;
        float firstX;
    };
    // Mode 0 starts enlarged in place, mode 1 starts at x = 0 with its scale untouched, and mode 7
    // shows neither change after the first step.
    const Case cases[] = {{0, {1.1f, 1.1f, 1.1f}, 5.0f}, {1, kOne, 0.0f}, {7, kOne, 5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        platform::GameObject* object = MakeObject("Element");
        object->transform()->SetLocalPosition({5.0f, -2.0f, 1.0f});
        auto* effect = object->AddComponent<TweenMoveEffect>();
        effect->mode = c.mode;
        effect->delay = 0.25f;
        Step(kMarkerFrame);
        EXPECT_EQ(object->transform()->localScale(), c.firstScale);
        EXPECT_EQ(object->transform()->localPosition().x, c.firstX);
        RunSeconds(0.75f, kMarkerFrame);
        EXPECT_EQ(object->transform()->localScale(), kOne);
        EXPECT_EQ(object->transform()->localPosition(), (Vector3{5.0f, -2.0f, 1.0f}));
    }
}

TEST_F(MarkerEffectsTest, GatherEndsAtTheOriginAndFadesOnlyWithASecondGraphic) {
    for (const bool withSecond : {true, false}) {
        SCOPED_TRACE(withSecond ? "two graphics" : "one graphic");
        platform::GameObject* holder = MakeObject("Holder");
        auto* first = MakeObject("First", holder)->AddComponent<platform::Image>();
        auto* second = MakeObject("Second", holder)->AddComponent<platform::Image>();
        first->transform()->SetLocalPosition({3.0f, 4.0f, 0.0f});
        second->transform()->SetLocalPosition({-2.0f, 1.0f, 0.0f});
        auto* effect = holder->AddComponent<GatherFadeEffect>();
        effect->duration = 0.5f;
        effect->first = first;
        if (withSecond) effect->second = second;
        RunSeconds(0.625f, kMarkerFrame);
        EXPECT_EQ(first->transform()->localPosition(), (Vector3{}));
        // Left off the effect, the second image must keep its place although it hangs under the
        // same holder.
        const Vector3 secondEnd = withSecond ? Vector3{} : Vector3{-2.0f, 1.0f, 0.0f};
        EXPECT_EQ(second->transform()->localPosition(), secondEnd);
        // The 0.5 s of gathering are over by now but the image is still opaque: the fade shows
        // only later.
        EXPECT_EQ(first->color().a, 1.0f);
        RunSeconds(1.0f, kMarkerFrame);
        const platform::Color faded =
            withSecond ? platform::Color{0.0f, 0.0f, 0.0f, 0.0f} : platform::Color::white();
        EXPECT_EQ(first->color(), faded);
        EXPECT_EQ(second->color(), faded);
    }
}

TEST_F(MarkerEffectsTest, PulseAppearsAfterItsDelayAndSwingsBackToWhereItStarted) {
    platform::GameObject* button = MakeObject("HomeButton");
    auto* pulse = button->AddComponent<DelayedPulse>();
    pulse->target = button->transform();
    Step(kMarkerFrame);
    EXPECT_EQ(button->transform()->localScale(), (Vector3{}));
    RunSeconds(1.375f, kMarkerFrame);
    EXPECT_EQ(button->transform()->localScale(), (Vector3{}));
    // 23 frames (1.4375 s) have passed at scale zero. The frame of appearance may be any of the
    // next 10, and the scale on it becomes the reference for the cycles.
    ASSERT_TRUE(RunUntil([&] { return button->transform()->localScale().x > 0.0f; }, 10, kMarkerFrame));
    const float start = button->transform()->localScale().x;
    EXPECT_NEAR(start, 0.9f, 0.01f);
    float highest = start;
    for (int cycle = 0; cycle < 3; ++cycle) {
        // Out for 1.5 s and back for 1.5 s: 48 frames a swing there and back.
        for (int frame = 0; frame < 48; ++frame) {
            Step(kMarkerFrame);
            highest = std::max(highest, button->transform()->localScale().x);
        }
        SCOPED_TRACE(cycle);
        EXPECT_NEAR(button->transform()->localScale().x, start, 1e-5f);
    }
    EXPECT_NEAR(highest, 1.0f, 1e-5f);
}

TEST_F(MarkerEffectsTest, PulseButtonGoesHome) {
    auto* pulse = MakeComponent<DelayedPulse>("HomeButton");
    pulse->GoHome();
    EXPECT_EQ(core::SceneLoader::targetScene, core::Keys::homeSceneName);
}

}  // namespace
}  // namespace fern::battle
