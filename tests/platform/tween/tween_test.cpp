/*
 * Runs tweens and tween sequences inside a test engine, stepping time by hand and checking values,
 * callbacks and the count of live tweens. A tween finds what to change by a property name on its
 * target, so a small component with a float and a colour is enough to observe most behaviour. Live
 * tweens are state shared through Tweens, so cases that loop over rows either clear it with
 * KillAll or let each row's tweens end before the next row. Sequences are built by chained calls
 * and then moved into Tweens::Start, after which they take no more steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/statics.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/objects/engine.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_data_builder.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/sprite/tk2d_sliced_sprite.h"
#include "platform/sprite/tk2d_sprite.h"
#include "platform/sprite/tk2d_text_mesh.h"
#include "platform/sprite/tk2d_ui_progress_bar.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "tests/support/engine_fixture.h"

namespace fern::platform {
namespace {

// A quarter second is exact in binary, so four frames add up to one second without rounding and
// tweens end on the frame the tests expect.
constexpr float kFrame = 0.25f;

// A component with a float and a colour, answered by name as sprites and bars answer theirs.
class Gauge : public Component {
public:
    float fill = 0.0f;
    Color color = Color::white();

    float Fill() const { return fill; }
    void SetFill(float value) { fill = value; }
    Color Tint() const { return color; }
    void SetTint(Color value) { color = value; }

    // These names are what a tween looks up. A channel such as "color.a" is not registered: it is
    // reached through the whole colour, which is read, changed in one channel and written back.
    static void RegisterProperties(PropertyTable& table) {
        table.Property("fill", &Gauge::Fill, &Gauge::SetFill);
        table.Property("color", &Gauge::Tint, &Gauge::SetTint);
    }
};

void ExpectNearTweened(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TweenTest : public test::EngineTest {
protected:
    Gauge* gauge = nullptr;
    void SetUp() override {
        test::EngineTest::SetUp();
        gauge = MakeComponent<Gauge>("Gauge");
    }
};

TEST_F(TweenTest, DefaultEaseIsEaseOutQuad) {
    Tweens::To(gauge, 1.0f, "fill", 2.0f);
    Step(kFrame);
    // EaseOutQuad at t = 0.25 is 1 - 0.75 * 0.75 = 0.4375, where a linear tween would show 0.25.
    EXPECT_FLOAT_EQ(gauge->fill, 2.0f * 0.4375f);
}

TEST_F(TweenTest, EndValueIsSetExactlyAtCompletionWhichFiresOnce) {
    int completions = 0;
    const TweenHandle handle = Tweens::To(gauge, 0.7f, "fill", 0.3f, {.onComplete = [&] { ++completions; }});
    ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 100));
    // Exact equality, because the end value must be written as given: interpolating towards 0.3
    // could miss it by a rounding step.
    EXPECT_EQ(gauge->fill, 0.3f);
    RunFrames(5);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(gauge));
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, DelayHoldsTheValueCountsAsTweeningAndReadsTheStartWhenItEnds) {
    int starts = 0;
    Tweens::To(gauge, 1.0f, "fill", 1.0f,
               {.ease = EaseType::Linear, .delay = 0.5f, .onStart = [&] { ++starts; }});
    Step(kFrame);
    EXPECT_EQ(gauge->fill, 0.0f);
    EXPECT_TRUE(Tweens::IsTweening(gauge));
    EXPECT_EQ(starts, 0);
    // The value changes while the tween waits, so the next step shows when the start is read: at
    // the end of the delay, not at creation.
    gauge->fill = 0.5f;
    Step(0.5f);  // the delay ends halfway through this frame
    EXPECT_EQ(starts, 1);
    // Of the 0.5 s frame, 0.25 s uses up the delay and the other 0.25 s is tween time, so no time
    // is lost: 0.5 + 0.5 * 0.25 = 0.625.
    EXPECT_FLOAT_EQ(gauge->fill, 0.5f + 0.5f * 0.25f);
}

TEST_F(TweenTest, LoopsRestartOrYoyoAndReportEveryLoop) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        std::vector<float> values;  // after each half-second frame
        int completions;
    };
    // At the end of a loop that isn't the last, Restart already shows the next loop's first value,
    // hence 0 after one second, while the last loop stays on its end value. Yoyo runs every second
    // loop backwards, so an even count finishes at the start value and an odd count at the end
    // value. Finite rows carry one extra frame to show that the value then holds.
    const Case cases[] = {
        {"restart twice", 2, LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f, 1.0f}, 1},
        {"yoyo twice", 2, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}, 1},
        {"yoyo three times", 3, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f}, 1},
        {"yoyo for ever", -1, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f, 0.0f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tweens::KillAll();
        gauge->fill = 0.0f;
        int loops = 0;
        int completions = 0;
        Tweens::To(gauge, 1.0f, "fill", 1.0f,
                   {.ease = EaseType::Linear,
                    .loops = c.loops,
                    .loopType = c.type,
                    .onStepComplete = [&] { ++loops; },
                    .onComplete = [&] { ++completions; }});
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            Step(0.5f);
            EXPECT_FLOAT_EQ(gauge->fill, c.values[i]) << "frame " << i;
        }
        // The endless tween runs for all the listed frames at two frames a loop: 8 / 2 = 4 loops.
        // A finite one reports each loop, the last included.
        const int expectedLoops = c.loops > 0 ? c.loops : static_cast<int>(c.values.size()) / 2;
        EXPECT_EQ(loops, expectedLoops);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(Tweens::IsTweening(gauge), c.loops < 0);
    }
}

TEST_F(TweenTest, RelativeValuesCountFromTheValueAtCreation) {
    GameObject* object = MakeObject("Mover");
    object->transform()->SetPosition({1, 2, 3});
    Tweens::To(object, 0.5f, "position", Vector3{0, 1, 0}, {.relative = true});
    RunFrames(2, kFrame);
    ExpectNearTweened(object->transform()->position(), {1, 3, 3});

    // A relative From takes the current value plus the offset as its start, 3 - 1 = 2, writes it
    // at once and ends on the value it found.
    Tweens::From(object, 0.5f, "position", Vector3{0, -1, 0}, {.relative = true});
    ExpectNearTweened(object->transform()->position(), {1, 2, 3});
    RunFrames(2, kFrame);
    ExpectNearTweened(object->transform()->position(), {1, 3, 3});
}

TEST_F(TweenTest, FromShowsTheGivenValueAtOnceAndReturnsToTheCurrentOne) {
    gauge->fill = 1.0f;
    Tweens::From(gauge, 0.5f, "fill", 5.0f, {.delay = 0.5f});
    EXPECT_EQ(gauge->fill, 5.0f);
    RunFrames(2, kFrame);
    EXPECT_EQ(gauge->fill, 5.0f) << "held through the delay";
    RunFrames(2, kFrame);
    EXPECT_EQ(gauge->fill, 1.0f);
}

TEST_F(TweenTest, ZeroDurationAppliesAtOnceAndCompletesOnce) {
    int loops = 0;
    int completions = 0;
    // With neither duration nor delay the whole tween runs inside the call, so its callbacks have
    // fired before the handle is returned. Asking for 3 loops still reports only one, as the count
    // at the end of the test shows.
    const TweenHandle handle =
        Tweens::To(gauge, 0.0f, "fill", 3.0f,
                   {.loops = 3, .onStepComplete = [&] { ++loops; }, .onComplete = [&] { ++completions; }});
    EXPECT_EQ(gauge->fill, 3.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(handle.IsActive());

    // A delay moves the zero-length tween out of the call: the value stays at 3 until later steps
    // have used up the delay.
    Tweens::To(gauge, 0.0f, "fill", 4.0f, {.delay = 0.25f, .onComplete = [&] { ++completions; }});
    EXPECT_EQ(gauge->fill, 3.0f);
    RunFrames(3, kFrame);
    EXPECT_EQ(gauge->fill, 4.0f);
    EXPECT_EQ(loops, 1);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, KillFiresNoCompletionAndLeavesTheValueWhereItStands) {
    int completions = 0;
    Tweens::To(gauge, 1.0f, "fill", 1.0f, {.id = "bar", .onComplete = [&] { ++completions; }});
    Tweens::To(gauge, 1.0f, "color.a", 0.0f, {.onComplete = [&] { ++completions; }});
    Step(kFrame);
    const float stood = gauge->fill;
    // Each call returns how many tweens it killed. The order matters: killing by target first
    // would take both, since both tween the gauge, and the id would then match nothing.
    EXPECT_EQ(Tweens::Kill("bar"), 1);
    EXPECT_EQ(Tweens::Kill(gauge), 1);
    RunFrames(8, kFrame);
    EXPECT_EQ(gauge->fill, stood);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, KillingATweenFromInsideItsOwnCallbackIsSafe) {
    struct Case {
        const char* name;
        bool killOnStart;
        bool killOnUpdate;
        bool killOnStepComplete;
        float fillAfter;
    };
    // A linear tween of 0 to 1 over 1 s looping for ever, stepped by 0.25 s, killed in one of its callbacks.
    const Case cases[] = {
        {"on start", true, false, false, 0.25f},
        {"on update", false, true, false, 0.25f},
        {"on step complete", false, false, true, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gauge->fill = 0.0f;
        int completions = 0;
        int loops = 0;
        // The handle is declared before the tween is made because the callbacks capture it by
        // reference and use it once the tween runs.
        TweenHandle handle;
        handle = Tweens::To(gauge, 1.0f, "fill", 1.0f,
                            {.ease = EaseType::Linear,
                             .loops = -1,
                             .onStart =
                                 [&] {
                                     if (c.killOnStart) handle.Kill();
                                 },
                             .onUpdate =
                                 [&] {
                                     if (c.killOnUpdate) Tweens::Kill(gauge);
                                 },
                             .onStepComplete =
                                 [&] {
                                     ++loops;
                                     if (c.killOnStepComplete) handle.Kill();
                                 },
                             .onComplete = [&] { ++completions; }});
        RunFrames(8, kFrame);
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(loops, c.killOnStepComplete ? 1 : 0);
        EXPECT_FALSE(handle.IsActive());
        EXPECT_EQ(Tweens::Count(), 0);
        // onStart fires before the first value is written, so killing there leaves 0. onUpdate
        // fires after the write, so 0.25 stays. onStepComplete fires with the end value in place,
        // and killing there keeps 1 instead of letting the next loop show its start value.
        if (c.killOnStart) {
            EXPECT_EQ(gauge->fill, 0.0f) << "killed before its first value";
        } else {
            EXPECT_FLOAT_EQ(gauge->fill, c.fillAfter);
        }
    }
}

TEST_F(TweenTest, TweensAddedOrKilledDuringTheStepAreSafe) {
    Gauge* other = MakeComponent<Gauge>("Other");
    TweenHandle later;
    TweenHandle made;
    Tweens::To(gauge, 0.25f, "fill", 1.0f, {.onComplete = [&] {
                   // By the time this runs, later has been assigned but has not had its turn in
                   // the step, so the kill must take effect while the tweens are still being
                   // advanced. The new tween is added during that same pass.
                   later.Kill();
                   made = Tweens::To(gauge, 1.0f, "fill", 2.0f, {.ease = EaseType::Linear});
               }});
    later = Tweens::To(other, 1.0f, "fill", 1.0f);
    Step(kFrame);
    EXPECT_EQ(other->fill, 0.0f) << "killed before its turn in the same step";
    EXPECT_EQ(gauge->fill, 1.0f) << "the tween made in the callback waits for the next frame";
    EXPECT_TRUE(made.IsTweening());
    Step(kFrame);
    EXPECT_FLOAT_EQ(gauge->fill, 1.25f);
}

TEST_F(TweenTest, TweenWhoseTargetIsDestroyedStopsSilently) {
    int callbacks = 0;
    Tweens::To(gauge, 1.0f, "fill", 1.0f,
               {.onStepComplete = [&] { ++callbacks; }, .onComplete = [&] { ++callbacks; }});
    TweenSequence sequence;
    // The appended callback has no target of its own, yet it must not fire either: losing the
    // target ends the sequence as a whole.
    sequence.Append(gauge->gameObject(), 1.0f, "localScale", Vector3{2, 2, 2}).AppendCallback([&] {
        ++callbacks;
    });
    Tweens::Start(std::move(sequence));
    Step(kFrame);
    Destroy(gauge->gameObject());
    RunFrames(8, kFrame);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(Tweens::Count(), 0);
    EXPECT_EQ(log().CountAtLeast(LogLevel::Warning), 0) << log().Text();
}

TEST_F(TweenTest, SeveralTweensOnOnePropertyApplyInCreationOrder) {
    Tweens::To(gauge, 1.0f, "fill", 10.0f, {.ease = EaseType::Linear});
    // Both tweens read their start when they first run, not here. A start of 0 would make the
    // second show 20 * 0.25 = 5 after one frame instead of 2.5 + 17.5 * 0.25 = 6.875.
    Tweens::To(gauge, 1.0f, "fill", 20.0f, {.ease = EaseType::Linear});
    Step(kFrame);
    // The first writes 2.5; the second then begins from 2.5 and writes last.
    EXPECT_FLOAT_EQ(gauge->fill, 2.5f + 17.5f * 0.25f);
    RunFrames(3, kFrame);
    EXPECT_EQ(gauge->fill, 20.0f);
}

TEST_F(TweenTest, TweensRunOnScaledTime) {
    struct Case {
        float scale;
        int frames;
        float fill;
        bool tweening;
    };
    // Step lengths are multiplied by the scale: at 2 a 0.25 s frame counts as 0.5 s, so the second
    // frame ends the tween. At 0 the tween does not advance but still counts as tweening, unlike a
    // paused one.
    const Case cases[] = {{0.0f, 8, 0.0f, true}, {2.0f, 1, 0.5f, true}, {2.0f, 2, 1.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", frames " << c.frames);
        Tweens::KillAll();
        gauge->fill = 0.0f;
        Time::SetTimeScale(c.scale);
        Tweens::To(gauge, 1.0f, "fill", 1.0f, {.ease = EaseType::Linear});
        RunFrames(c.frames, kFrame);
        EXPECT_FLOAT_EQ(gauge->fill, c.fill);
        EXPECT_EQ(Tweens::IsTweening(gauge), c.tweening);
    }
}

TEST_F(TweenTest, PausedTweensHoldAndAreNotTweeningUntilPlayed) {
    Gauge* other = MakeComponent<Gauge>("Other");
    const TweenHandle handle = Tweens::To(gauge, 1.0f, "fill", 1.0f, {.ease = EaseType::Linear, .id = "a"});
    Tweens::To(other, 1.0f, "fill", 1.0f, {.ease = EaseType::Linear, .id = "b"});
    Step(kFrame);
    EXPECT_EQ(Tweens::Pause("a"), 1);
    RunFrames(2, kFrame);
    EXPECT_FLOAT_EQ(gauge->fill, 0.25f);
    EXPECT_FLOAT_EQ(other->fill, 0.75f);
    EXPECT_FALSE(Tweens::IsTweening(gauge));
    EXPECT_FALSE(Tweens::IsTweening("a"));
    // Paused and active are separate answers: IsTweening is false for a paused tween, while
    // IsActive stays true because it can still be played.
    EXPECT_TRUE(handle.IsPaused());
    EXPECT_TRUE(handle.IsActive());
    // Play resumes from where the tween stopped, without catching up the 0.5 s that passed
    // meanwhile: one more frame takes it from 0.25 to 0.5.
    EXPECT_EQ(Tweens::Play(gauge), 1);
    EXPECT_TRUE(Tweens::IsTweening("a"));
    Step(kFrame);
    EXPECT_FLOAT_EQ(gauge->fill, 0.5f);
    EXPECT_EQ(other->fill, 1.0f);
    handle.Pause();
    EXPECT_EQ(Tweens::Count(), 1) << "a paused tween still counts";
}

TEST_F(TweenTest, UnanswerablePropertiesAreLoggedAndMakeNoTween) {
    struct Case {
        const char* name;
        Object* target;
        const char* property;
        PropertyValue value;
    };
    // The last row fails although the object carries a Gauge: a game object as target means its
    // transform, which does not answer to fill. A channel takes a float, so a whole colour given
    // to color.a is a wrong type too.
    const Case cases[] = {
        {"unknown property", gauge, "missing", 1.0f},
        {"wrong value type", gauge, "fill", Vector3{1, 1, 1}},
        {"unknown channel", gauge, "color.q", 1.0f},
        {"channel given a colour", gauge, "color.a", Color::black()},
        {"no target", nullptr, "fill", 1.0f},
        {"game object stands for its transform", gauge->gameObject(), "fill", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each row, so that the message looked for is this row's own.
        log().Clear();
        EXPECT_FALSE(Tweens::To(c.target, 1.0f, c.property, c.value).IsActive());
        EXPECT_TRUE(log().Contains("no tween made")) << log().Text();
        EXPECT_EQ(Tweens::Count(), 0);
    }
}

TEST_F(TweenTest, ChannelTweenChangesOnlyItsChannel) {
    gauge->color = {1.0f, 0.5f, 0.25f, 1.0f};
    Tweens::To(gauge, 1.0f, "color.a", 0.0f, {.ease = EaseType::Linear});
    RunFrames(2, kFrame);
    EXPECT_FLOAT_EQ(gauge->color.a, 0.5f);
    // Red is changed from outside halfway through. It has to survive, so the tween must put its
    // alpha into the colour as it now stands rather than into a copy kept from the start.
    gauge->color.r = 0.0f;
    RunFrames(2, kFrame);
    EXPECT_EQ(gauge->color, (Color{0.0f, 0.5f, 0.25f, 0.0f}));
}

TEST_F(TweenTest, GameObjectTargetTweensItsTransform) {
    GameObject* object = MakeObject("Icon");
    Tweens::To(object, 0.5f, "localScale", Vector3{2, 2, 2});
    EXPECT_TRUE(Tweens::IsTweening(object->transform()));
    EXPECT_TRUE(Tweens::IsTweening(object));
    RunFrames(2, kFrame);
    ExpectNearTweened(object->transform()->localScale(), {2, 2, 2});

    object->transform()->SetLocalEulerAngles({0, 0, 180});
    Tweens::To(object, 0.5f, "localRotation", Vector3{0, 0, 0}, {.ease = EaseType::Linear});
    Step(kFrame);
    // One frame is half of the 0.5 s, so the turn from 180 to 0 degrees stands at 90.
    ExpectNearTweened(object->transform()->localEulerAngles(), {0, 0, 90});
    EXPECT_EQ(Tweens::Kill(object), 1);
}

void ExpectNearTweened(const PropertyValue& actual, const PropertyValue& expected) {
    // std::get below throws if the variant holds another type, so a mismatch has to stop here.
    // ASSERT_EQ leaves only this helper, and the calling test goes on.
    ASSERT_EQ(actual.index(), expected.index());
    std::visit(
        [&expected](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            const T& want = std::get<T>(expected);
            if constexpr (std::is_same_v<T, float>) {
                EXPECT_NEAR(value, want, 1e-3f);
            } else if constexpr (std::is_same_v<T, Vector2>) {
                EXPECT_NEAR(value.x, want.x, 1e-3f);
                EXPECT_NEAR(value.y, want.y, 1e-3f);
            } else if constexpr (std::is_same_v<T, Vector3>) {
                ExpectNearTweened(value, want, 1e-2f);
            } else if constexpr (std::is_same_v<T, Color>) {
                EXPECT_NEAR(value.r, want.r, 1e-3f);
                EXPECT_NEAR(value.g, want.g, 1e-3f);
                EXPECT_NEAR(value.b, want.b, 1e-3f);
                EXPECT_NEAR(value.a, want.a, 1e-3f);
            }
        },
        actual);
}

// Every component part, bar and widget that the game tweens, through the property name it answers: halfway
// through a linear second it shows the middle value, and the end value at the end.
TEST_F(TweenTest, EveryTweenablePropertyOfTheKitsComponentsTweens) {
    SkeletonDataBuilder("test-tinted").AddBone("root").Register();
    // Gives the object a RectTransform as its transform, which the sizeDelta row needs in order to
    // tween that property.
    const auto widget = [](const char* name) {
        return GameObject::Create(name, std::make_unique<RectTransform>());
    };
    struct Case {
        const char* name;
        Component* target;
        // The start is written to `shown`, which is read back; the tween moves `property` to `end`.
        const char* shown;
        PropertyValue start;
        const char* property;
        PropertyValue end;
        PropertyValue halfway;
        PropertyValue last;
        bool relative = false;
    };
    // One transform serves the position, scale and angle rows, so writing each row's start is what
    // keeps it independent of the row before.
    Transform* mover = MakeObject("Mover")->transform();
    const Color white = Color::white();
    const Color clear{1, 1, 1, 0};
    const Color half{1, 1, 1, 0.5f};
    const Color grey{0.5f, 0.5f, 0.5f, 0.5f};
    const Color lightGrey{0.75f, 0.75f, 0.75f, 0.75f};
    // Rotation rows follow the full angle and not the shortest way round. The relative 4000
    // degrees is 2000 at halfway, five turns and 200, and 4000 at the end, eleven turns and 40.
    // The turn of -360 stands at -180 halfway, which reads back as 180, and ends at 0; a
    // shortest-way tween would not move at all.
    const std::vector<Case> cases = {
        {"position", mover, "position", Vector3{0, 0, 0}, "position", Vector3{2, 4, 0}, Vector3{1, 2, 0},
         Vector3{2, 4, 0}},
        {"local position", mover, "localPosition", Vector3{0, 0, 0}, "localPosition", Vector3{-2, 0, 6},
         Vector3{-1, 0, 3}, Vector3{-2, 0, 6}},
        {"local scale", mover, "localScale", Vector3{1, 1, 1}, "localScale", Vector3{0, 0, 0},
         Vector3{0.5f, 0.5f, 0.5f}, Vector3{0, 0, 0}},
        {"euler angles", mover, "eulerAngles", Vector3{0, 0, 0}, "eulerAngles", Vector3{0, 0, 90},
         Vector3{0, 0, 45}, Vector3{0, 0, 90}},
        {"local euler angles", mover, "localEulerAngles", Vector3{0, 0, 0}, "localEulerAngles",
         Vector3{0, 90, 0}, Vector3{0, 45, 0}, Vector3{0, 90, 0}},
        {"rotation turned by relative euler angles", mover, "eulerAngles", Vector3{0, 0, 0}, "rotation",
         Vector3{0, 0, 4000}, Vector3{0, 0, 200}, Vector3{0, 0, 40}, true},
        {"rotation spun a whole turn back", mover, "eulerAngles", Vector3{0, 0, 0}, "rotation",
         Vector3{0, 0, -360}, Vector3{0, 0, 180}, Vector3{0, 0, 0}},
        {"size delta", widget("Panel")->transform(), "sizeDelta", Vector2{0, 0}, "sizeDelta",
         Vector2{100, 50}, Vector2{50, 25}, Vector2{100, 50}},
        {"sprite renderer colour", MakeComponent<SpriteRenderer>("Sprite"), "color", white, "color", clear,
         half, clear},
        {"sprite renderer alpha", MakeComponent<SpriteRenderer>("Sprite"), "alpha", 1.0f, "alpha", 0.0f, 0.5f,
         0.0f},
        {"sprite renderer colour channel", MakeComponent<SpriteRenderer>("Sprite"), "color", white, "color.a",
         0.0f, half, clear},
        {"sprite kit sprite alpha", MakeComponent<Tk2dSprite>("Tk2d"), "alpha", 0.0f, "alpha", 1.0f, 0.5f,
         1.0f},
        {"sliced sprite dimensions", MakeComponent<Tk2dSlicedSprite>("Line"), "dimensions", Vector2{10, 10},
         "dimensions", Vector2{30, 10}, Vector2{20, 10}, Vector2{30, 10}},
        {"text mesh colour", MakeComponent<Tk2dTextMesh>("Label"), "color", white, "color", grey, lightGrey,
         grey},
        {"text mesh alpha", MakeComponent<Tk2dTextMesh>("Label"), "alpha", 1.0f, "alpha", 0.0f, 0.5f, 0.0f},
        {"progress bar value", MakeComponent<Tk2dUIProgressBar>("Bar"), "value", 0.0f, "value", 1.0f, 0.5f,
         1.0f},
        {"image colour", widget("Icon")->AddComponent<Image>(), "color", white, "color", clear, half, clear},
        {"image alpha", widget("Icon")->AddComponent<Image>(), "alpha", 0.0f, "alpha", 1.0f, 0.5f, 1.0f},
        {"image fill amount", widget("Fill")->AddComponent<Image>(), "fillAmount", 1.0f, "fillAmount", 0.0f,
         0.5f, 0.0f},
        {"canvas text alpha", widget("Caption")->AddComponent<Text>(), "alpha", 1.0f, "alpha", 0.0f, 0.5f,
         0.0f},
        {"canvas group alpha", MakeComponent<CanvasGroup>("Backdrop"), "alpha", 0.0f, "alpha", 1.0f, 0.5f,
         1.0f},
        {"skeleton colour", MakeComponent<SkeletonAnimation>("Unit", std::string("test-tinted")), "color",
         white, "color", clear, half, clear},
        {"skeleton alpha", MakeComponent<SkeletonAnimation>("Unit", std::string("test-tinted")), "alpha",
         1.0f, "alpha", 0.0f, 0.5f, 0.0f},
        {"a component's own float", gauge, "fill", 0.0f, "fill", 1.0f, 0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log().Clear();
        // The start is written by name as well, so a name or type that the component does not
        // answer stops the test here, before a tween is made.
        ASSERT_TRUE(c.target->WriteProperty(c.shown, c.start));
        const TweenHandle handle =
            Tweens::To(c.target, 1.0f, c.property, c.end, {.ease = EaseType::Linear, .relative = c.relative});
        ASSERT_TRUE(handle.IsActive()) << log().Text();
        PropertyValue value;
        Step(0.5f);
        ASSERT_TRUE(c.target->ReadProperty(c.shown, value));
        ExpectNearTweened(value, c.halfway);
        Step(0.5f);
        ASSERT_TRUE(c.target->ReadProperty(c.shown, value));
        ExpectNearTweened(value, c.last);
        EXPECT_FALSE(handle.IsActive());
    }
}

TEST_F(TweenTest, ElasticPeriodIsInSeconds) {
    Tweens::To(gauge, 2.0f, "fill", 1.0f, {.ease = EaseType::EaseOutElastic, .period = 0.5f});
    Step(0.5f);
    // A tween takes the period in seconds while Ease takes it as a share of the whole run, so 0.5
    // s of a 2 s tween becomes 0.25. The time is scaled alike: 0.5 s in is t = 0.25.
    EXPECT_FLOAT_EQ(gauge->fill, Ease(EaseType::EaseOutElastic, 0.25f, {.period = 0.25f}));
}

TEST_F(TweenTest, ShakeStartsAtTheOffsetAndSettlesBackOnTheValue) {
    GameObject* camera = MakeObject("Camera");
    camera->transform()->SetPosition({1, 0, -10});
    Tweens::Shake(camera, 1.0f, "position", Vector3{0.5f, 0, 0}, 0.0f, 0.0f);
    ExpectNearTweened(camera->transform()->position(), {1.5f, 0, -10});
    float lowest = 2.0f;
    // Fifteen of the sixteen frames that make up the second. The last one is stepped on its own
    // below, to check that the position returns exactly.
    for (int i = 0; i < 15; ++i) {
        Step(1.0f / 16.0f);
        lowest = std::min(lowest, camera->transform()->position().x);
    }
    EXPECT_LT(lowest, 1.0f) << "it swings past its value on the way back";
    Step(1.0f / 16.0f);
    EXPECT_EQ(camera->transform()->position(), (Vector3{1, 0, -10}));
}

TEST_F(TweenTest, CallbackFaultIsLoggedAndTheTweenGoesOn) {
    int completions = 0;
    Tweens::To(
        gauge, 0.25f, "fill", 1.0f,
        {.onStepComplete = [] { throw std::runtime_error("boom"); }, .onComplete = [&] { ++completions; }});
    Step(kFrame);
    // The exception is caught around the callback, so it neither escapes Step nor holds back the
    // onComplete that follows in the same step.
    EXPECT_TRUE(log().Contains("Tween callback failed: boom"));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ResetStaticsKillsEveryTweenSilently) {
    int completions = 0;
    Tweens::To(gauge, 1.0f, "fill", 1.0f, {.onComplete = [&] { ++completions; }});
    // Called before any step, so a tween that lived on would show as a fill above 0 after the
    // frames below.
    ResetStatics();
    EXPECT_EQ(Tweens::Count(), 0);
    RunFrames(8, kFrame);
    EXPECT_EQ(gauge->fill, 0.0f);
    EXPECT_EQ(completions, 0);
}

// ---- sequences -----------------------------------------------------------------------------------------

TEST_F(TweenTest, SequenceFiresEveryZeroLengthStepAndCallbackExactlyOnce) {
    // The frame lengths cross the 0.75 s timeline in anything from six small steps to one leap of
    // 3 s. The order of events must come out the same for all of them.
    for (float frame : {0.125f, 0.25f, 0.5f, 3.0f}) {
        SCOPED_TRACE(frame);
        Tweens::KillAll();
        gauge->fill = 0.0f;
        std::string order;
        // Holds order by reference but name by value, because the returned callback runs after
        // mark itself has returned.
        auto mark = [&order](const char* name) {
            return [&order, name] { order += std::string(name) + " "; };
        };
        TweenSequence sequence({.onComplete = mark("done")});
        sequence.InsertCallback(0.0f, mark("first"))
            .Append(gauge, 0.0f, "fill", 1.0f, {.onComplete = mark("instant")})
            .AppendCallback(mark("second"))
            .Append(gauge, 0.5f, "fill", 2.0f, {.onComplete = mark("tween")})
            .AppendCallback(mark("third"))
            .AppendInterval(0.25f)
            .AppendCallback(mark("last"))
            .InsertCallback(0.5f, mark("inserted"));
        // The sum is 0 + 0.5 + 0.25: zero-length steps and callbacks add nothing, and the callback
        // inserted at 0.5 s does not move the end.
        EXPECT_FLOAT_EQ(sequence.duration(), 0.75f);
        Tweens::Start(std::move(sequence));
        RunFrames(12, frame);
        // At equal times the order of adding decides: third comes before inserted, both at 0.5 s.
        // The tween's own completion comes before the callback appended after it.
        EXPECT_EQ(order, "first instant second tween third inserted last done ");
        EXPECT_EQ(gauge->fill, 2.0f);
    }
}

TEST_F(TweenTest, SequenceMadeOnlyOfCallbacksFiresThemAtOnce) {
    int calls = 0;
    TweenSequence sequence({.onComplete = [&] { ++calls; }});
    sequence.AppendCallback([&] { ++calls; }).InsertCallback(0.0f, [&] { ++calls; });
    // A sequence with no length finishes within Start, like a zero-length tween: its two callbacks
    // and its own onComplete make the 3 calls, and the frames below add none.
    EXPECT_FALSE(Tweens::Start(std::move(sequence)).IsActive());
    EXPECT_EQ(calls, 3);
    RunFrames(3, kFrame);
    EXPECT_EQ(calls, 3);
}

TEST_F(TweenTest, SequencePlacesAppendsAndInsertsOnOneTimeline) {
    GameObject* number = gauge->gameObject();
    number->transform()->SetLocalScale({4, 4, 4});
    gauge->color.a = 0.0f;
    TweenSequence sequence;
    // Insert takes an explicit time, while Append starts at the end of all that has been placed so
    // far, inserts included. The two 0.25 s inserts put that end at 0.25, the interval moves it to
    // 0.5, and the rise fills 0.5 to 1.0 alongside the fade inserted at 0.5.
    sequence.Insert(0.0f, number, 0.25f, "localScale", Vector3{1, 1, 1})
        .Insert(0.0f, gauge, 0.25f, "color.a", 1.0f)
        .AppendInterval(0.25f)
        .Append(number, 0.5f, "position", Vector3{0, 1.5f, 0}, {.ease = EaseType::Linear, .relative = true})
        .Insert(0.5f, gauge, 0.5f, "color.a", 0.0f, {.ease = EaseType::Linear});
    Tweens::Start(std::move(sequence));
    Step(kFrame);
    ExpectNearTweened(number->transform()->localScale(), {1, 1, 1});
    EXPECT_EQ(gauge->color.a, 1.0f);
    Step(kFrame);
    EXPECT_EQ(number->transform()->position().y, 0.0f) << "the rise starts at 0.5 s";
    Step(kFrame);
    EXPECT_FLOAT_EQ(number->transform()->position().y, 0.75f);
    EXPECT_FLOAT_EQ(gauge->color.a, 0.5f);
    Step(kFrame);
    EXPECT_EQ(number->transform()->position().y, 1.5f);
    EXPECT_EQ(gauge->color.a, 0.0f);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, SequenceLoopsReplayTheirStepsAndCallbacks) {
    struct Case {
        const char* name;
        LoopType type;
        std::vector<float> values;  // after each quarter-second frame
        int callbacks;
    };
    // The callback stands at the end of the forward pass. Restart reaches it in each loop, so it
    // fires twice; the backward pass of Yoyo does not fire it again, so it fires once.
    const Case cases[] = {
        {"restart", LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f}, 2},
        {"yoyo", LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gauge->fill = 0.0f;
        int callbacks = 0;
        int loops = 0;
        int completions = 0;
        TweenSequence sequence({.loops = 2,
                                .loopType = c.type,
                                .onStepComplete = [&] { ++loops; },
                                .onComplete = [&] { ++completions; }});
        sequence.Append(gauge, 0.5f, "fill", 1.0f, {.ease = EaseType::Linear}).AppendCallback([&] {
            ++callbacks;
        });
        Tweens::Start(std::move(sequence));
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            Step(kFrame);
            EXPECT_FLOAT_EQ(gauge->fill, c.values[i]) << "frame " << i;
        }
        RunFrames(2, kFrame);
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(loops, 2);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, KillByTargetEndsTheSequencesThatTweenIt) {
    int callbacks = 0;
    TweenSequence sequence({.id = "pop", .onComplete = [&] { ++callbacks; }});
    sequence.Append(gauge, 0.5f, "fill", 1.0f).AppendCallback([&] { ++callbacks; });
    Tweens::Start(std::move(sequence));
    Step(kFrame);
    EXPECT_TRUE(Tweens::IsTweening(gauge));
    EXPECT_TRUE(Tweens::IsTweening("pop"));
    // The sequence is found through the target of its step and counts as one. Killing it drops the
    // callback still to come and its onComplete.
    EXPECT_EQ(Tweens::Kill(gauge), 1);
    RunFrames(4, kFrame);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(Tweens::IsTweening("pop"));
}

TEST_F(TweenTest, SequenceIgnoresStepsItCannotMakeButKeepsTheirTime) {
    int calls = 0;
    TweenSequence sequence;
    sequence.Append(gauge, 0.5f, "missing", 1.0f).AppendCallback([&] { ++calls; });
    EXPECT_TRUE(log().Contains("no tween made"));
    // The refused step still takes its 0.5 s, so what follows keeps its place and the callback
    // fires on the second frame, not at once.
    EXPECT_FLOAT_EQ(sequence.duration(), 0.5f);
    Tweens::Start(std::move(sequence));
    Step(kFrame);
    EXPECT_EQ(calls, 0);
    Step(kFrame);
    EXPECT_EQ(calls, 1);
    // The steps have been handed over to Start, but the sequence object still knows this and logs
    // the late call.
    sequence.AppendInterval(1.0f);
    EXPECT_TRUE(log().Contains("already started"));
}

}  // namespace
}  // namespace fern::platform
