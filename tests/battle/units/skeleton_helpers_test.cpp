/*
 * Drives SpineIntro and KeyboardControl on a small skeleton built in code, and checks the
 * animation, position, flip and eye attachment they leave behind. SetUp registers the skeleton
 * data under kHero before MakeHero creates a character from it. Time moves in fixed frames, so
 * each wait is a frame count with an upper limit, and a routine that never gets there fails the
 * test instead of hanging it.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/units/keyboard_control.h"
#include "battle/units/spine_intro.h"
#include "platform/input/input.h"
#include "platform/objects/engine.h"
#include "platform/objects/transform.h"
#include "platform/skeleton/skeleton_data_builder.h"
#include "tests/support/engine_fixture.h"

namespace fern::battle {
namespace {

using platform::Vector3;

// One sixteenth of a second is exact in binary, so 16 frames add up to exactly one second and
// frame counts convert to time without drift.
constexpr float kIntroFrame = 0.0625f;
constexpr const char* kHero = "test-intro-hero";

class SkeletonHelpersTest : public test::EngineTest {
protected:
    // The base SetUp runs first, then the data is registered. The eyes start on "open", and the
    // pause event lies 0.25 seconds into the intro, which is four frames at normal speed.
    void SetUp() override {
        EngineTest::SetUp();
        platform::SkeletonDataBuilder(kHero)
            .AddBone("root")
            .AddSlot("eyes", "root", "open")
            .AddRegion("eyes", "open")
            .AddRegion("eyes", "closed")
            .AddAnimation(std::string(SpineIntro::introAnimation), 1.0f,
                          {{0.25f, std::string(SpineIntro::pauseEvent)}})
            .AddAnimation(std::string(SpineIntro::idleAnimation), 1.0f)
            .AddAnimation("walk", 0.5f)
            .AddAnimation("jump", 0.5f)
            .Register();
    }

    platform::SkeletonAnimation* MakeHero() {
        return MakeObject("Hero")->AddComponent<platform::SkeletonAnimation>(std::string(kHero));
    }

    // Gives an empty string both when the slot is missing and when it shows nothing, so a
    // comparison with a real name fails without dereferencing null.
    static std::string EyesShow(platform::SkeletonAnimation& hero) {
        const platform::Slot* eyes = hero.skeleton().FindSlot("eyes");
        return eyes && eyes->attachment() ? eyes->attachment()->name() : std::string();
    }
};

TEST_F(SkeletonHelpersTest, IntroPausesItsAnimationAndItsMoveForOneSecond) {
    platform::SkeletonAnimation* hero = MakeHero();
    platform::GameObject* place = MakeObject("Place");
    place->transform()->SetPosition({4.0f, 0.0f, 0.0f});
    auto* intro = hero->gameObject()->AddComponent<SpineIntro>();
    intro->target = place->transform();
    intro->skeleton = hero;
    ASSERT_TRUE(RunUntil([&] { return hero->timeScale == 0.0f; }, 20, kIntroFrame));
    // The hero must be stopped between start and target: a pause that held only the animation
    // would let it travel on and change this position.
    const Vector3 held = hero->transform()->position();
    EXPECT_GT(held.x, 0.0f);
    EXPECT_LT(held.x, 4.0f);
    // 15 frames are 0.9375 seconds, just short of the one-second pause, so nothing may have moved
    // yet. The next wait allows three more frames for the time scale to return to 1.
    RunFrames(15, kIntroFrame);
    EXPECT_EQ(hero->transform()->position(), held);
    EXPECT_EQ(hero->state().ToString(), SpineIntro::introAnimation);
    ASSERT_TRUE(RunUntil([&] { return hero->timeScale == 1.0f; }, 3, kIntroFrame));
    ASSERT_TRUE(
        RunUntil([&] { return hero->state().ToString() == SpineIntro::idleAnimation; }, 40, kIntroFrame));
    EXPECT_EQ(hero->transform()->position(), place->transform()->position());
}

TEST_F(SkeletonHelpersTest, KeysWalkFlipAndJumpTheCharacter) {
    platform::SkeletonAnimation* hero = MakeHero();
    auto* control = hero->gameObject()->AddComponent<KeyboardControl>();
    control->idleAnimation = std::string(SpineIntro::idleAnimation);
    control->walkAnimation = "walk";
    control->jumpAnimation = "jump";
    Step(kIntroFrame);
    EXPECT_EQ(hero->animationName(), SpineIntro::idleAnimation);

    struct Case {
        std::vector<std::string_view> keys;
        const char* animation;
        float moved;
        bool flipped;
    };
    // The order of the cases matters, because the flip carries over. The left key sets it, and the
    // jump and idle cases expect it still set, even with the right key held during the jump. A
    // walking frame covers 3 * 0.0625 = 0.1875 units.
    const Case cases[] = {
        {{KeyboardControl::rightKey}, "walk", 3.0f * kIntroFrame, false},
        {{KeyboardControl::leftKey}, "walk", -3.0f * kIntroFrame, true},
        {{KeyboardControl::jumpKey, KeyboardControl::rightKey}, "jump", 0.0f, true},
        {{}, SpineIntro::idleAnimation.data(), 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        for (std::string_view key : c.keys)
            platform::Input::PressKey(key);
        // Taken before the frame, so each case measures its own movement wherever the earlier ones
        // left the hero.
        const float x = hero->transform()->position().x;
        Step(kIntroFrame);
        EXPECT_EQ(hero->animationName(), c.animation);
        EXPECT_FLOAT_EQ(hero->transform()->position().x - x, c.moved);
        EXPECT_EQ(hero->skeleton().flipX, c.flipped);
        // Releasing the keys keeps them out of the next case; the last one needs none held to
        // return to idle.
        for (std::string_view key : c.keys)
            platform::Input::ReleaseKey(key);
    }
}

TEST_F(SkeletonHelpersTest, EveryRebuildStartsTheBlinking) {
    platform::SkeletonAnimation* hero = MakeHero();
    auto* control = hero->gameObject()->AddComponent<KeyboardControl>();
    control->blinkSlot = "eyes";
    control->restAttachment = "open";
    control->blinkAttachment = "closed";
    // Two frames long, which is why the eyes are expected to be open again after RunFrames(2).
    control->blinkTime = 0.125f;
    Step(kIntroFrame);
    // The rebuild comes after the control has had a frame, and the blinking is expected to follow
    // from it. Seeing "closed" a second time shows that the blink repeats.
    hero->Initialize(true);
    ASSERT_TRUE(RunUntil([&] { return EyesShow(*hero) == "closed"; }, 60, kIntroFrame));
    RunFrames(2, kIntroFrame);
    EXPECT_EQ(EyesShow(*hero), "open");
    ASSERT_TRUE(RunUntil([&] { return EyesShow(*hero) == "closed"; }, 60, kIntroFrame));
}

// The blink checks nothing before it shows an attachment: a missing one ends the routine where it stands.
TEST_F(SkeletonHelpersTest, AMissingAttachmentEndsTheBlinkingWithTheSlotAsItWas) {
    struct Case {
        const char* label;
        const char* rest;
        const char* blink;
        const char* shownAfter;
    };
    // "winking" and "half-open" are not registered. Without the blink attachment the eyes never
    // leave "open"; without the rest attachment they close and cannot change back, so "closed"
    // remains.
    const Case cases[] = {{"no blink attachment", "open", "winking", "open"},
                          {"no rest attachment", "half-open", "closed", "closed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        platform::SkeletonAnimation* hero = MakeHero();
        auto* control = hero->gameObject()->AddComponent<KeyboardControl>();
        control->blinkSlot = "eyes";
        control->restAttachment = c.rest;
        control->blinkAttachment = c.blink;
        Step(kIntroFrame);
        hero->Initialize(true);
        ASSERT_TRUE(RunUntil([&] { return log().Contains("the blinking stops"); }, 200, kIntroFrame));
        // Another 128 frames give the routine time to start again; the single log line shows that
        // it did not.
        RunSeconds(8.0f, kIntroFrame);
        EXPECT_EQ(EyesShow(*hero), c.shownAfter);
        EXPECT_EQ(log().Count("the blinking stops"), 1);
        // The old hero is destroyed and a frame run before the log is cleared, so the next case
        // counts only its own message.
        platform::Destroy(hero->gameObject());
        Step(kIntroFrame);
        log().Clear();
    }
}

}  // namespace
}  // namespace fern::battle
