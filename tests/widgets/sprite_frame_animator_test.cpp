/*
 * Plays numbered sprites through SpriteFrameAnimator and checks the order shown and the state
 * changes reported. Each sprite is named after its index, so a list of names is the order of play.
 * Make fills in the settings before the first step, because the animator starts in that frame. The
 * renderer and the list of changes belong to the fixture and are shared by the animators a test
 * makes.
 */
#include "widgets/sprite_frame_animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sprite/sprite_renderer.h"
#include "tests/support/engine_fixture.h"

namespace fern::ui {
namespace {

using State = SpriteFrameAnimator::PlayState;

// Frame times of 0.25 s on a 0.25 s clock: a frame advances every other engine frame.
constexpr float kAnimatorTick = 0.25f;

class SpriteFrameAnimatorTest : public test::EngineTest {
protected:
    SpriteFrameAnimator* Make(int frames, int endMode, bool repeatAtEnd = false) {
        platform::GameObject* object = MakeObject("Sparkle");
        // Each call points renderer at the newest object, so later checks no longer see an
        // animator made earlier.
        renderer = object->AddComponent<platform::SpriteRenderer>();
        auto* animator = object->AddComponent<SpriteFrameAnimator>();
        for (int i = 0; i < frames; ++i)
            animator->frames.push_back(
                std::make_shared<const platform::Sprite>(platform::Sprite{std::to_string(i), {1.0f, 1.0f}}));
        animator->endMode = endMode;
        animator->repeatAtEnd = repeatAtEnd;
        // Goes through the setter, which also keeps the frames per second in line with the
        // duration.
        animator->SetFrameDuration(kAnimatorTick);
        animator->playOnStart = true;
        animator->stateChanged = [this](State s) { changes.push_back(s); };
        return animator;
    }

    // The frame shown after each engine frame until the animator leaves the playing state or the limit.
    std::vector<std::string> Shown(SpriteFrameAnimator* animator, int engineFrames) {
        std::vector<std::string> shown;
        // The animator starts in the first frame.
        Step(kAnimatorTick);
        shown.push_back(renderer->spriteName());
        // The limit is what ends the loop for an animator that repeats and so never leaves the
        // playing state.
        for (int i = 0; i < engineFrames && animator->State() == State::Playing; ++i) {
            Step(kAnimatorTick);
            const std::string name = renderer->spriteName();
            // A frame held over several engine frames is recorded once, so the list gives the
            // order and not the durations.
            if (shown.empty() || shown.back() != name) shown.push_back(name);
        }
        return shown;
    }

    platform::SpriteRenderer* renderer = nullptr;
    std::vector<State> changes;
};

TEST_F(SpriteFrameAnimatorTest, ThereAndBackOnceShowsEachFrameOnTheWayOutAndBackThenFinishes) {
    SpriteFrameAnimator* animator = Make(10, SpriteFrameAnimator::ThereAndBackOnce);
    const std::vector<std::string> expected = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                               "8", "7", "6", "5", "4", "3", "2", "1", "0"};
    // Ten frames out and nine back make 19 names, with "9" once at the turn. At two engine frames
    // each that is about 38, so 200 leaves ample room.
    EXPECT_EQ(Shown(animator, 200), expected);
    EXPECT_EQ(animator->State(), State::Finished);
    EXPECT_EQ(renderer->spriteName(), "0");
    // Stopped at start, playing, finished: a state set again to itself and the restarts tell no one.
    EXPECT_EQ(changes, (std::vector<State>{State::Playing, State::Finished}));
}

TEST_F(SpriteFrameAnimatorTest, RepeatAtEndPlaysOnFromWhereItIs) {
    SpriteFrameAnimator* animator = Make(3, SpriteFrameAnimator::ThereAndBackOnce, true);
    const std::vector<std::string> shown = Shown(animator, 40);
    EXPECT_EQ(animator->State(), State::Playing);
    // Out, back, and out again from the first frame, with no second start change told.
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 7),
              (std::vector<std::string>{"0", "1", "2", "1", "0", "1", "2"}));
    EXPECT_EQ(changes, (std::vector<State>{State::Playing}));
}

TEST_F(SpriteFrameAnimatorTest, OnceWithARepeatRewindsOnlyAfterAStartDelay) {
    SpriteFrameAnimator* held = Make(3, SpriteFrameAnimator::Once, true);
    // Three frames at two engine frames each take about 6, so 12 leaves time for a rewind that
    // must not come.
    Shown(held, 12);
    EXPECT_EQ(renderer->spriteName(), "2") << "without a start delay it stays on the last frame";

    SpriteFrameAnimator* delayed = Make(3, SpriteFrameAnimator::Once, true);
    delayed->useStartDelay = true;
    // Equal limits leave no room for chance: the delay is 0.25 seconds.
    delayed->minStartDelay = delayed->maxStartDelay = kAnimatorTick;
    // Waits for the last frame first. The animation also begins on "0", so waiting for "0" alone
    // could succeed before a rewind.
    RunUntil([&] { return renderer->spriteName() == "2"; }, 40, kAnimatorTick);
    ASSERT_TRUE(RunUntil([&] { return renderer->spriteName() == "0"; }, 40, kAnimatorTick));
}

TEST_F(SpriteFrameAnimatorTest, AnEmptyListShowsNothingAndEndsAtOnce) {
    // Both directions are tried because backward play begins at the last index, which an empty
    // list does not have.
    for (int direction : {SpriteFrameAnimator::Forward, SpriteFrameAnimator::Backward}) {
        SCOPED_TRACE(direction);
        changes.clear();
        SpriteFrameAnimator* animator = Make(0, SpriteFrameAnimator::Once);
        animator->direction = direction;
        RunFrames(4, kAnimatorTick);
        EXPECT_EQ(animator->State(), State::Finished);
        EXPECT_EQ(renderer->sprite(), nullptr);
        // Allows 0 and also -1, which is the count of zero less one.
        EXPECT_LE(animator->frameIndex, 0);
    }
}

TEST_F(SpriteFrameAnimatorTest, EitherRateSetterKeepsTheOtherItsReciprocal) {
    SpriteFrameAnimator* animator = Make(1, SpriteFrameAnimator::Loop);
    // 1 / 20 gives 0.05 seconds, and below 1 / 0.5 gives 2 frames per second.
    animator->SetFramesPerSecond(20.0f);
    EXPECT_FLOAT_EQ(animator->FrameDuration(), 0.05f);
    animator->SetFrameDuration(0.5f);
    EXPECT_FLOAT_EQ(animator->FramesPerSecond(), 2.0f);
}

}  // namespace
}  // namespace fern::ui
