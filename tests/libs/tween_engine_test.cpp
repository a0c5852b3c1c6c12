/*
 * Runs tweens frame by frame on a controlled clock and checks what they do to their object, what
 * they report and when they disappear. A launch puts a TweenEngine component on the object and a
 * table in the engine's active list; the frames that follow wait out any delay, step the value and
 * remove the tween at its end. Tests therefore launch, advance some frames or run until the object
 * is idle, and only then look at the transform, the counts, the log or the recorder, which keeps
 * the reported values and the time of each event.
 */
#include "libs/tween_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/tween_keys.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"
#include "tests/libs/tween_test_support.h"

namespace fern::libs {
namespace {

using platform::GameObject;
using platform::Vector3;

class TweenEngineTest : public test::TweenTest {
protected:
    // A value tween from 0 to 10 over 1 s on a straight line, reporting to the subject's recorder.
    TweenArgs ValueArgs(std::vector<TweenValue> extra = {}) {
        // The ints for origin and goal become floats at launch, so the tween's variant is
        // "scalar". Keys in extra must not repeat one from this list, because MakeArgs refuses a
        // table with a duplicate key.
        std::vector<TweenValue> values = {
            "origin",  0,         "goal",    10,      "duration", 1.0f,    "onstep",
            "OnValue", "onbegin", "OnBegin", "onend", "OnEnd",    "curve", TweenEaseKind::Linear};
        values.insert(values.end(), extra.begin(), extra.end());
        return TweenEngine::MakeArgs(values);
    }
};

TEST_F(TweenEngineTest, ValueTweenReportsEveryStepAndTheExactEnd) {
    GameObject* subject = Subject();
    TweenEngine::TweenValueWithArgs(subject, ValueArgs());
    EXPECT_EQ(subject->GetComponent<TweenEngine>()->variant, "scalar");
    ASSERT_TRUE(RunUntilIdle(subject));
    // Frames of 0.25 s over 1 s give the fractions 0, 0.25, 0.5, 0.75 and 1. The start value is
    // reported too, so there are five values for four intervals.
    EXPECT_EQ(recorder().values, (std::vector<float>{0.0f, 2.5f, 5.0f, 7.5f, 10.0f}));
    EXPECT_EQ(recorder().events, (std::vector<std::string>{"begin@0.250000", "end@1.250000"}));
    EXPECT_EQ(TweenEngine::CountTweens(), 0);
}

TEST_F(TweenEngineTest, ValueTweenWithoutItsKeysStartsNothing) {
    GameObject* subject = Subject();
    // The first table lacks "onstep"; the second has every key, but its ends are texts, which
    // cannot be tweened. Each refusal logs once.
    TweenEngine::TweenValueWithArgs(subject, TweenEngine::MakeArgs({"origin", 0, "goal", 1}));
    TweenEngine::TweenValueWithArgs(subject,
                                    TweenEngine::MakeArgs({"origin", "a", "goal", "b", "onstep", "OnValue"}));
    EXPECT_EQ(TweenEngine::CountTweens(), 0);
    EXPECT_EQ(log().Count("nothing starts"), 2);
}

// A loop kind with the values and events expected of its first two passes, or of its single pass
// for Once.
struct LoopCase {
    TweenLoopKind repeat;
    std::vector<float> firstTwoPasses;
    std::vector<std::string> events;
};

TEST_F(TweenEngineTest, LoopsRunTheirPassesWithTheDelayBeforeEach) {
    // The delay separates an end from the next begin: 2.0 + 0.5 = 2.5. BackAndForth runs its
    // second pass from the goal to the origin, so 10 is reported twice in a row at the turn.
    const LoopCase cases[] = {
        {TweenLoopKind::Once, {0.0f, 2.5f, 5.0f, 7.5f, 10.0f}, {"begin@0.750000", "end@2.000000"}},
        {TweenLoopKind::Restart,
         {0.0f, 2.5f, 5.0f, 7.5f, 10.0f, 0.0f, 2.5f, 5.0f, 7.5f, 10.0f},
         {"begin@0.750000", "end@2.000000", "begin@2.500000", "end@3.750000"}},
        {TweenLoopKind::BackAndForth,
         {0.0f, 2.5f, 5.0f, 7.5f, 10.0f, 10.0f, 7.5f, 5.0f, 2.5f, 0.0f},
         {"begin@0.750000", "end@2.000000", "begin@2.500000", "end@3.750000"}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(std::string(TweenKindNames::Name(c.repeat)));
        // Expected times are absolute, so each case needs the clock and the recorder to start
        // afresh.
        RestartEngine();
        GameObject* subject = Subject();
        // The delay starts with the first frame (0.25 s) and comes again after every pass.
        TweenEngine::TweenValueWithArgs(subject, ValueArgs({"wait", 0.5f, "repeat", c.repeat}));
        RunSeconds(4.0f, test::kFrame);
        std::vector<float> values = recorder().values;
        // Looping tweens may have reported more than two passes. Taking the smaller size means the
        // list is only ever cut, never padded, so a record that is too short still fails the
        // comparison.
        values.resize(std::min(values.size(), c.firstTwoPasses.size()));
        EXPECT_EQ(values, c.firstTwoPasses);
        std::vector<std::string> events = recorder().events;
        events.resize(std::min(events.size(), c.events.size()));
        EXPECT_EQ(events, c.events);
        // A looping tween never ends by itself and must still be there.
        EXPECT_EQ(TweenEngine::CountTweens(subject), c.repeat == TweenLoopKind::Once ? 0 : 1);
    }
}

TEST_F(TweenEngineTest, SameRequestTwiceRunsOnceAndAChangedOneReplacesTheRunningOne) {
    GameObject* subject = Subject();
    TweenEngine::TravelTo(subject, Vector3(4.0f, 0.0f, 0.0f), 1.0f);
    Frames(2);
    // Repeats the running request exactly; after one more frame a single tween must be left, not
    // two.
    TweenEngine::TravelTo(subject, Vector3(4.0f, 0.0f, 0.0f), 1.0f);
    Frames(1);
    EXPECT_EQ(TweenEngine::CountTweens(subject), 1);
    EXPECT_EQ(TweenEngine::CountTweens(), 1);

    // Only the place differs, which is enough to count as a new request. The new tween takes over
    // from wherever the old one had brought the object and ends at -4.
    TweenEngine::TravelTo(subject, Vector3(-4.0f, 0.0f, 0.0f), 1.0f);
    Frames(1);
    EXPECT_EQ(TweenEngine::CountTweens(subject), 1);
    ASSERT_TRUE(RunUntilIdle(subject));
    EXPECT_EQ(subject->transform()->position(), Vector3(-4.0f, 0.0f, 0.0f));
}

TEST_F(TweenEngineTest, PauseDuringTheDelayKeepsTheRestOfItForTheResume) {
    GameObject* subject = Subject();
    TweenEngine::TravelToWithArgs(
        subject, TweenEngine::MakeArgs({"place", Vector3(1.0f, 0.0f, 0.0f), "duration", 1.0f, "wait", 1.0f,
                                        "curve", "Linear"}));
    RunSeconds(0.5f, test::kFrame);
    TweenEngine* tween = subject->GetComponent<TweenEngine>();
    const float startedAt = tween->waitStartedAt;
    TweenEngine::PauseTweens(subject);
    // Pausing rewrites wait to what is left of the delay. If the delay began at 0.25 s and the
    // pause falls at 0.5 s, 1 - 0.25 = 0.75 s remain.
    EXPECT_FLOAT_EQ(tween->wait, 1.0f - (platform::Time::time() - startedAt));
    const float left = tween->wait;
    // Longer than the rest of the delay, so a delay that went on counting while paused would have
    // started the tween by now.
    RunSeconds(2.0f, test::kFrame);
    EXPECT_FALSE(tween->running);
    EXPECT_EQ(subject->transform()->position(), Vector3::zero());

    TweenEngine::ResumeTweens(subject);
    const float resumedAt = platform::Time::time();
    ASSERT_TRUE(RunUntil([tween] { return tween->running; }, 100, test::kFrame));
    // The tween starts on a frame, so the wait may come out longer than the rest of the delay but
    // not shorter.
    EXPECT_GE(platform::Time::time() - resumedAt, left);
    ASSERT_TRUE(RunUntilIdle(subject));
    EXPECT_EQ(subject->transform()->position(), Vector3(1.0f, 0.0f, 0.0f));
}

// Resuming once restarted the delay of a tween already past it: onbegin came again and the duplicate check
// removed the tween itself, a third of the way along.
TEST_F(TweenEngineTest, DelayedTweenPausedMidPassGoesOnWhereItWas) {
    GameObject* subject = Subject();
    TweenEngine::TravelToWithArgs(
        subject, TweenEngine::MakeArgs({"place", Vector3(4.0f, 0.0f, 0.0f), "duration", 2.0f, "wait", 0.5f,
                                        "curve", "Linear", "onbegin", "OnBegin"}));
    // Long enough to get past the 0.5 s delay and into the pass, but well short of its end.
    RunSeconds(1.25f, test::kFrame);
    TweenEngine::PauseTweens(subject);
    const Vector3 frozen = subject->transform()->position();
    EXPECT_GT(frozen.x, 0.0f);
    RunSeconds(1.0f, test::kFrame);
    TweenEngine::ResumeTweens(subject);
    Frames(1);
    // 4 units in 2 s is 2 units a second, so one frame of 0.25 s adds 0.5. A delay started again
    // would add nothing in this frame.
    EXPECT_EQ(subject->transform()->position(), Vector3(frozen.x + 0.5f, 0.0f, 0.0f));
    ASSERT_TRUE(RunUntilIdle(subject));
    EXPECT_EQ(subject->transform()->position(), Vector3(4.0f, 0.0f, 0.0f));
    // The table names only onbegin, so a second event could only be a second begin.
    EXPECT_EQ(recorder().events.size(), 1u);
}

// Both components woke at activation and took the newest table: only the scale ran, and the travel's table
// stayed in the active list.
TEST_F(TweenEngineTest, TwoLaunchesOnAnInactiveObjectBothRunOnceItIsActive) {
    GameObject* subject = Subject();
    subject->SetActive(false);
    TweenEngine::TravelTo(subject, Vector3(2.0f, 0.0f, 0.0f), 1.0f);
    TweenEngine::SizeTo(subject, Vector3(3.0f, 3.0f, 3.0f), 1.0f);
    // Frames pass while the object is inactive, so both launches are still waiting when it is
    // activated.
    Frames(2);
    subject->SetActive(true);
    ASSERT_TRUE(RunUntilIdle(subject));
    EXPECT_EQ(subject->transform()->position(), Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(subject->transform()->localScale(), Vector3(3.0f, 3.0f, 3.0f));
    EXPECT_EQ(TweenEngine::CountTweens(), 0);
}

// 0 s over 0 s was no number and ended the pass at its start.
TEST_F(TweenEngineTest, ZeroLengthTweenWhileTheGameIsFrozenEndsAtItsGoal) {
    GameObject* subject = Subject();
    platform::Time::SetTimeScale(0.0f);
    TweenEngine::TravelTo(subject, Vector3(1.0f, 0.0f, 0.0f), 0.0f);
    TweenEngine::TweenValueWithArgs(subject, TweenEngine::MakeArgs({"origin", 0, "goal", 10, "duration", 0.0f,
                                                                    "onstep", "OnValue", "curve", "Linear"}));
    // The limit is 10 frames: with scaled time standing still, a tween that waited for time to
    // pass would never become idle.
    ASSERT_TRUE(RunUntilIdle(subject, 10));
    EXPECT_EQ(subject->transform()->position(), Vector3(1.0f, 0.0f, 0.0f));
    ASSERT_FALSE(recorder().values.empty());
    EXPECT_EQ(recorder().values.back(), 10.0f);
    // The time scale is set through a static call, not on the tween, so it is put back afterwards.
    platform::Time::SetTimeScale(1.0f);
}

TEST_F(TweenEngineTest, PausedRunningTweenFreezesAndGoesOnFromTheSameFraction) {
    GameObject* subject = Subject();
    TweenEngine::TravelToWithArgs(
        subject, TweenEngine::MakeArgs({"place", Vector3(4.0f, 0.0f, 0.0f), "curve", "Linear"}));
    Frames(3);
    TweenEngine::PauseTweens(subject);
    const Vector3 frozen = subject->transform()->position();
    // Eight frames are 2 s, more than the tween needs for its whole way.
    Frames(8);
    EXPECT_EQ(subject->transform()->position(), frozen);
    TweenEngine::ResumeTweens(subject);
    Frames(1);
    // One frame adds a quarter of the 4 units, since without a "duration" the pass takes 1 s.
    EXPECT_EQ(subject->transform()->position(), Vector3(frozen.x + 1.0f, 0.0f, 0.0f));
}

TEST_F(TweenEngineTest, StopByLabelAndByKindFilter) {
    GameObject* a = Subject("A");
    GameObject* b = Subject("B");
    GameObject* c = Subject("C");
    TweenEngine::TravelToWithArgs(
        a, TweenEngine::MakeArgs({"place", Vector3(1.0f, 0.0f, 0.0f), "label", "Walk"}));
    TweenEngine::TravelOffsetWithArgs(
        b, TweenEngine::MakeArgs({"delta", Vector3(1.0f, 0.0f, 0.0f), "label", "walk"}));
    TweenEngine::SizeTo(c, Vector3(2.0f, 2.0f, 2.0f), 1.0f);
    EXPECT_EQ(TweenEngine::CountTweens("travel"), 2);
    // A kind is the family followed by the variant. The filter ignores case and has to match its
    // beginning, so "travel" finds both travel tweens and "TRAVELgoal" only one.
    EXPECT_EQ(TweenEngine::CountTweens("TRAVELgoal"), 1);
    EXPECT_EQ(TweenEngine::CountTweens(b, "traveloffset"), 1);
    // A filter longer than the kind matches nothing.
    EXPECT_EQ(TweenEngine::CountTweens("travelgoalandmore"), 0);

    // Labels, unlike kinds, are compared with their case: "WALK" stops neither "Walk" nor "walk",
    // and the next call stops only b.
    TweenEngine::StopByLabel("WALK");
    Step(test::kFrame);
    EXPECT_EQ(TweenEngine::CountTweens(), 3);
    TweenEngine::StopByLabel("walk");
    Step(test::kFrame);
    EXPECT_EQ(TweenEngine::CountTweens(b), 0);
    TweenEngine::StopTweens("size");
    Step(test::kFrame);
    EXPECT_EQ(TweenEngine::CountTweens(c), 0);
    EXPECT_EQ(TweenEngine::CountTweens(), 1);
    TweenEngine::StopTweens();
    Step(test::kFrame);
    EXPECT_EQ(TweenEngine::CountTweens(), 0);
    EXPECT_EQ(TweenEngine::CountTweens(a), 0);
}

// What became of the subject's or child's tween whose kind starts with the filter.
std::string TweenState(GameObject* object, std::string_view kind) {
    // The first match decides, which is enough as long as the object has one tween of the kind
    // asked for. A paused tween is a component that is still there but disabled.
    for (TweenEngine* tween : object->GetComponents<TweenEngine>())
        if (TweenEngine::MatchesKind(tween->family, tween->variant, kind))
            return tween->enabled() ? "running" : "paused";
    return "gone";
}

// One control call and the state it must leave each of the three tweens in. The child has only a
// size tween, so there is no field for its travel.
struct LiteralKindCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*control)(GameObject* subject);
    const char* subjectSize;
    const char* subjectTravel;
    const char* childSize;
};

// A kind written as a literal once converted to `bool` and reached the children form: the subject's travel
// and its child's tween were paused or stopped along with the size tween.
TEST_F(TweenEngineTest, LiteralKindReachesOnlyThatKindOfTheSubject) {
    const LiteralKindCase cases[] = {
        {"pause", [](GameObject* s) { TweenEngine::PauseTweens(s, "size"); }, "paused", "running", "running"},
        {"pause with children", [](GameObject* s) { TweenEngine::PauseTweens(s, true); }, "paused", "paused",
         "paused"},
        {"resume",
         [](GameObject* s) {
             // Everything is paused first, so that whatever the resume does not reach shows up as
             // still paused.
             TweenEngine::PauseTweens(s, true);
             TweenEngine::ResumeTweens(s, "size");
         },
         "running", "paused", "paused"},
        {"stop", [](GameObject* s) { TweenEngine::StopTweens(s, "size"); }, "gone", "running", "running"},
        {"stop with children", [](GameObject* s) { TweenEngine::StopTweens(s, "size", true); }, "gone",
         "running", "gone"},
    };
    for (const LiteralKindCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* subject = Subject();
        GameObject* child = MakeObject("Child", subject);
        // With 10 s each, no tween can end by itself within the two frames of a case; "gone" can
        // only mean stopped.
        TweenEngine::TravelTo(subject, Vector3(4.0f, 0.0f, 0.0f), 10.0f);
        TweenEngine::SizeTo(subject, Vector3(2.0f, 2.0f, 2.0f), 10.0f);
        TweenEngine::SizeTo(child, Vector3(2.0f, 2.0f, 2.0f), 10.0f);
        Frames(1);
        // In overload resolution the built-in conversion from a pointer to bool beats a class
        // conversion such as the one to std::string_view. A new overload that takes a bool can
        // therefore capture calls that pass a literal.
        c.control(subject);
        Frames(1);
        EXPECT_EQ(TweenState(subject, "size"), c.subjectSize);
        EXPECT_EQ(TweenState(subject, "travel"), c.subjectTravel);
        EXPECT_EQ(TweenState(child, "size"), c.childSize);
        // Clears the object away before the next case builds its own.
        platform::Destroy(subject);
        Frames(1);
    }
}

TEST_F(TweenEngineTest, PunchRunsWithoutACurveAndEndsWhereItStarted) {
    GameObject* subject = Subject();
    subject->transform()->SetPosition({1.0f, 1.0f, 1.0f});
    TweenEngine::JoltWithArgs(subject,
                              TweenEngine::MakeArgs({"delta", Vector3(1.0f, 0.0f, 0.0f), "curve", "Linear"}));
    // The requested "Linear" is overridden, since a punch has its own shape.
    EXPECT_EQ(subject->GetComponent<TweenEngine>()->curve, TweenEaseKind::NoCurve);
    // A pass begins at fraction 0, where the punch is 0, so it takes a second frame to see the
    // object displaced.
    Frames(2);
    EXPECT_NE(subject->transform()->position(), Vector3(1.0f, 1.0f, 1.0f));
    ASSERT_TRUE(RunUntilIdle(subject));
    // The way back in x goes through float sums and is compared with a tolerance. Delta has no y
    // part, so y must be exactly untouched.
    EXPECT_NEAR(subject->transform()->position().x, 1.0f, 1e-5f);
    EXPECT_EQ(subject->transform()->position().y, 1.0f);
}

TEST_F(TweenEngineTest, SubjectWithARigidBodyMovesOnlyThroughItAtTheFixedStep) {
    GameObject* subject = Subject();
    // Has to come before the launch, which decides there and then whether the tween drives the
    // body.
    subject->AddComponent<platform::Rigidbody>();
    TweenEngine::TravelTo(subject, Vector3(2.0f, 0.0f, 0.0f), 0.5f);
    EXPECT_TRUE(subject->GetComponent<TweenEngine>()->rigidBodyDriven);
    ASSERT_TRUE(RunUntilIdle(subject, 400));
    // The tween hands its moves to the body, so the transform is read after one more step.
    Step(test::kFrame);
    EXPECT_EQ(subject->transform()->position(), Vector3(2.0f, 0.0f, 0.0f));
}

TEST_F(TweenEngineTest, UnscaledTweenRunsWhileTheGameIsFrozen) {
    GameObject* subject = Subject();
    platform::Time::SetTimeScale(0.0f);
    TweenEngine::TravelToWithArgs(
        subject, TweenEngine::MakeArgs({"place", Vector3(1.0f, 0.0f, 0.0f), "unscaled", true}));
    // The scaled clock stands still here, so the tween can only finish by following the unscaled
    // one.
    ASSERT_TRUE(RunUntilIdle(subject));
    EXPECT_EQ(subject->transform()->position(), Vector3(1.0f, 0.0f, 0.0f));
    platform::Time::SetTimeScale(1.0f);
}

// A component earlier in the frame destroys the subject; the tween must not step it again.
class Destroyer : public platform::Behaviour {
public:
    platform::Ref<GameObject> victim;
    void Update() override {
        // Does nothing until a victim is set, so the test chooses the frame of the destruction.
        if (victim) platform::Destroy(victim.get());
    }
};

TEST_F(TweenEngineTest, TweenOfAnObjectBeingDestroyedGetsNoFurtherStep) {
    // Created before the tween so that its Update comes first in the frame.
    auto* destroyer = MakeComponent<Destroyer>("Destroyer");
    GameObject* doomed = MakeObject("Doomed");
    GameObject* listener = Subject("Listener");
    // The reports go to another object, whose recorder outlives the destroyed one and can still be
    // read afterwards.
    TweenEngine::TweenValueWithArgs(doomed, ValueArgs({"onstepsubject", listener}));
    Frames(2);
    const std::size_t reported = recorder().values.size();
    // Without a report so far, the equal counts at the end would prove nothing.
    ASSERT_GT(reported, 0u);
    destroyer->victim = doomed;
    Frames(1);
    EXPECT_EQ(recorder().values.size(), reported);
}

TEST_F(TweenEngineTest, BadInputIsLoggedAndStartsNoTween) {
    TweenEngine::Shake(nullptr, Vector3(1.0f, 1.0f, 0.0f), 1.0f);
    // With no object there is nothing to put a component on, so the message is there without a
    // frame having passed.
    EXPECT_TRUE(log().Contains("no object to tween"));

    GameObject* subject = Subject();
    TweenEngine::ShakeWithArgs(subject, TweenEngine::MakeArgs({"delta", 0.5f}));
    Frames(1);
    EXPECT_TRUE(log().Contains("holds a float where a Vector3 is needed"));

    TweenEngine::TravelToWithArgs(
        subject, TweenEngine::MakeArgs({"place", Vector3(1.0f, 0.0f, 0.0f), "onstep", 3.0f}));
    Frames(2);
    EXPECT_TRUE(log().Contains("not a method name"));

    // StartTween takes the family from the table as given, which lets an unknown one in; it is
    // noticed in the next frame.
    TweenEngine::StartTween(subject, TweenEngine::MakeArgs({"family", "wobble"}));
    Frames(1);
    EXPECT_TRUE(log().Contains("unknown family"));

    // A component added by hand finds no table for its object. It complains at once and is gone a
    // frame later.
    subject->AddComponent<TweenEngine>();
    EXPECT_TRUE(log().Contains("no active table names this object"));
    Frames(1);
    EXPECT_EQ(TweenEngine::CountTweens(subject), 0);
    EXPECT_EQ(TweenEngine::CountTweens(), 0);
}

TEST_F(TweenEngineTest, RateSetsTheDurationAndANonPositiveRateIsIgnored) {
    GameObject* subject = Subject();
    TweenEngine::TravelToWithArgs(
        subject, TweenEngine::MakeArgs({"place", Vector3(3.0f, 4.0f, 0.0f), "rate", 2, "duration", 9}));
    GameObject* other = Subject("Other");
    TweenEngine::TravelToWithArgs(
        other, TweenEngine::MakeArgs({"place", Vector3(3.0f, 4.0f, 0.0f), "rate", 0, "duration", 9}));
    Frames(1);
    // The way from the origin to (3, 4, 0) is 5 units, and 5 / 2 = 2.5 s. The rate wins over the
    // "duration" of 9 in the same table.
    EXPECT_EQ(subject->GetComponent<TweenEngine>()->duration, 2.5f);
    // A rate of 0 would mean dividing by zero; it is dropped with a warning and the given duration
    // stands.
    EXPECT_EQ(other->GetComponent<TweenEngine>()->duration, 9.0f);
    EXPECT_TRUE(log().Contains("rate of zero or less"));
}

}  // namespace
}  // namespace fern::libs
