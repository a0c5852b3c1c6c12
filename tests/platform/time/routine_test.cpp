/*
 * Tests when coroutines started on a component run, wait, resume and end, using an engine stepped
 * frame by frame. Small components record strings, frame numbers or times in their fields; a test
 * starts their routines, steps frames of a chosen length and compares the record. Starting a
 * routine runs it up to its first wait within the call, and later segments run as frames advance.
 * Where the count of live routines is checked, it shows whether ended or stopped routines have
 * left the engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/objects/engine.h"
#include "platform/time/time.h"
#include "tests/support/engine_fixture.h"

namespace fern::platform {
namespace {

// Holds the routines that most tests here share. Those with a visible order write to steps, and
// the waits also store when they resumed.
class Runner : public Behaviour {
public:
    std::vector<std::string> steps;
    // Frame numbers and times do not go below zero here, so -1 means that the routine has not
    // resumed.
    int resumedFrame = -1;
    float resumedAt = -1.0f;

    Routine WaitScaled(float seconds) {
        steps.push_back("begin");
        co_await WaitForSeconds(seconds);
        resumedFrame = Time::frameCount();
        resumedAt = Time::time();
        steps.push_back("end");
    }
    Routine WaitRealtime(float seconds) {
        co_await WaitForSecondsRealtime(seconds);
        // Reads the unscaled clock, because game time stands still at time scale 0, where this
        // wait is tested.
        resumedAt = Time::unscaledTime();
    }
    Routine Child() {
        steps.push_back("child begin");
        co_await WaitForNextFrame{};
        steps.push_back("child end");
    }
    Routine Parent() {
        steps.push_back("parent begin");
        // The child's first segment runs inside this await, so "child begin" is recorded before
        // the parent suspends.
        co_await Child();
        steps.push_back("parent after child");
    }
    // Adds one tick for each frame in which it is resumed and never ends by itself, so the length
    // of steps counts resumed routines across frames.
    Routine Forever() {
        for (;;) {
            co_await WaitForNextFrame{};
            steps.push_back("tick");
        }
    }
    Routine Until(const int* counter) {
        // The condition lives in a local variable, which is kept in the coroutine's frame while it
        // is suspended. It captures only a pointer, so the counter must outlive the routine.
        WaitUntil reached([counter] { return *counter >= 3; });
        co_await reached;
        steps.push_back("condition met");
    }
    // Not a coroutine itself: it returns the one made by Forever. Its ticks look like the others,
    // and only the registered name sets it apart.
    Routine Named() { return Forever(); }
    static void RegisterMethods(MethodTable& table) { table.Coroutine("Named", &Runner::Named); }
};

class RoutineTest : public test::EngineTest {};

TEST_F(RoutineTest, FirstSegmentRunsInsideTheStartCall) {
    auto* runner = MakeComponent<Runner>("R");
    runner->StartCoroutine(runner->WaitScaled(1.0f));
    EXPECT_EQ(runner->steps, std::vector<std::string>{"begin"});
}

TEST_F(RoutineTest, ScaledSecondsFollowTheTimeScale) {
    struct Case {
        float timeScale;
        int expectedFrame;
    };
    // One second of game time at frames of 0.125 s real time.
    for (const Case& c : {Case{0.5f, 16}, Case{1.0f, 8}, Case{2.0f, 4}}) {
        SCOPED_TRACE(c.timeScale);
        // Restarting makes the frame count and the clock begin again for each case. The scale is
        // set afterwards, so that it applies to the new run.
        RestartEngine();
        Time::SetTimeScale(c.timeScale);
        auto* runner = MakeComponent<Runner>("R");
        runner->StartCoroutine(runner->WaitScaled(1.0f));
        RunFrames(20, 0.125f);
        EXPECT_EQ(runner->resumedFrame, c.expectedFrame);
        EXPECT_FLOAT_EQ(runner->resumedAt, 1.0f);
    }
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsButNotRealtimeOnes) {
    Time::SetTimeScale(0.0f);
    auto* runner = MakeComponent<Runner>("R");
    runner->StartCoroutine(runner->WaitScaled(0.25f));
    auto* realtime = MakeComponent<Runner>("T");
    realtime->StartCoroutine(realtime->WaitRealtime(0.25f));
    RunFrames(50, 0.125f);
    EXPECT_EQ(runner->resumedFrame, -1);
    // Two frames of 0.125 s are enough for the real-time wait, while the scaled one is still
    // waiting after 50.
    EXPECT_FLOAT_EQ(realtime->resumedAt, 0.25f);
}

TEST_F(RoutineTest, ZeroOrNegativeSecondsWaitExactlyOneFrame) {
    for (float seconds : {0.0f, -1.0f}) {
        SCOPED_TRACE(seconds);
        RestartEngine();
        auto* runner = MakeComponent<Runner>("R");
        runner->StartCoroutine(runner->WaitScaled(seconds));
        // Even a wait of zero or less suspends: nothing has resumed when the start call returns,
        // and the next frame resumes it.
        EXPECT_EQ(runner->resumedFrame, -1);
        Step();
        EXPECT_EQ(runner->resumedFrame, 1);
    }
}

TEST_F(RoutineTest, NestedRoutineResumesItsParentTheMomentItFinishes) {
    auto* runner = MakeComponent<Runner>("R");
    runner->StartCoroutine(runner->Parent());
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"parent begin", "child begin"}));
    // One step finishes the child and also runs the rest of the parent, so nesting costs no extra
    // frame.
    Step();
    EXPECT_EQ(runner->steps,
              (std::vector<std::string>{"parent begin", "child begin", "child end", "parent after child"}));
    EXPECT_EQ(engine().routines().routineCount(), 0u);
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrame) {
    auto* runner = MakeComponent<Runner>("R");
    int counter = 0;
    runner->StartCoroutine(runner->Until(&counter));
    // The counter rises before each step, so the checks see 1, 2 and 3. The loop stops once the
    // routine has gone on; a check that came a frame late would leave the counter at 4.
    for (int i = 0; i < 5 && runner->steps.empty(); ++i) {
        ++counter;
        Step();
    }
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(runner->steps, std::vector<std::string>{"condition met"});
}

TEST_F(RoutineTest, StopByHandleByNameAndAll) {
    auto* runner = MakeComponent<Runner>("R");
    RoutineHandle byHandle = runner->StartCoroutine(runner->Forever());
    runner->StartCoroutine("Named");
    // The returned handle is dropped, and the routine runs on without it.
    runner->StartCoroutine(runner->Forever());
    Step();
    // The totals follow the number of live routines: three ticks, then two more make 5, then one
    // more makes 6, and after stopping all of them the total stays at 6.
    EXPECT_EQ(runner->steps.size(), 3u);
    runner->StopCoroutine(byHandle);
    Step();
    EXPECT_EQ(runner->steps.size(), 5u);
    runner->StopCoroutine("Named");
    Step();
    EXPECT_EQ(runner->steps.size(), 6u);
    runner->StopAllCoroutines();
    Step();
    EXPECT_EQ(runner->steps.size(), 6u);
    // An unknown name gives a handle that tests as false, and a log line.
    EXPECT_FALSE(runner->StartCoroutine("NoSuchRoutine"));
    EXPECT_TRUE(log().Contains("no coroutine named 'NoSuchRoutine'"));
}

TEST_F(RoutineTest, DeactivateAndDestroyStopRoutinesButDisableDoesNot) {
    auto* disabled = MakeComponent<Runner>("Disabled");
    disabled->StartCoroutine(disabled->Forever());
    disabled->SetEnabled(false);
    auto* deactivated = MakeComponent<Runner>("Deactivated");
    deactivated->StartCoroutine(deactivated->Forever());
    deactivated->gameObject()->SetActive(false);
    auto* destroyed = MakeComponent<Runner>("Destroyed");
    destroyed->StartCoroutine(destroyed->Forever());
    Destroy(destroyed->gameObject());
    // Two frames give the disabled component two ticks. The pointer to the destroyed one is not
    // read again after Destroy.
    RunFrames(2);
    EXPECT_EQ(disabled->steps.size(), 2u);
    EXPECT_TRUE(deactivated->steps.empty());
    deactivated->gameObject()->SetActive(true);
    Step();
    EXPECT_TRUE(deactivated->steps.empty()) << "reactivating does not bring a stopped routine back";
}

TEST_F(RoutineTest, RoutineOnInactiveObjectIsRefused) {
    auto* runner = MakeComponent<Runner>("R");
    runner->gameObject()->SetActive(false);
    EXPECT_FALSE(runner->StartCoroutine(runner->Forever()));
    EXPECT_TRUE(log().Contains("not started"));
}

class SelfStopper : public Behaviour {
public:
    int after = 0;
    Routine StopMyself() {
        co_await WaitForNextFrame{};
        // Deactivating stops the routine, but a running segment cannot be cut short. The first
        // increment still happens, the routine suspends at the next wait, and the second increment
        // is never reached.
        gameObject()->SetActive(false);
        ++after;
        co_await WaitForNextFrame{};
        ++after;
    }
};

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
    auto* stopper = MakeComponent<SelfStopper>("S");
    stopper->StartCoroutine(stopper->StopMyself());
    RunFrames(3);
    EXPECT_EQ(stopper->after, 1);
    EXPECT_EQ(engine().routines().routineCount(), 0u);
}

// Routines that stop themselves, or all routines of their component, while they are running. The
// strings "never" mark code that must not be reached.
class Handover : public Behaviour {
public:
    std::vector<std::string> steps;
    RoutineHandle first;
    Routine Successor() {
        steps.push_back("successor begins");
        co_await WaitForNextFrame{};
        steps.push_back("successor ends");
    }
    Routine HandOver() {
        // This wait lets the start call return, so that the test has stored the handle in first
        // before StopCoroutine reads it.
        co_await WaitForNextFrame{};
        // The successor runs to its first wait inside this call, so its opening line is recorded
        // before the rest of this segment.
        StartCoroutine(Successor());
        StopCoroutine(first);
        steps.push_back("rest of the segment");
        co_await WaitForNextFrame{};
        steps.push_back("never");
    }
    Routine Sibling() {
        for (;;) {
            co_await WaitForNextFrame{};
            steps.push_back("sibling");
        }
    }
    Routine Inner() {
        co_await WaitForNextFrame{};
        // Called from the inner routine, this also ends Outer, which is waiting for it, and every
        // Sibling on the component.
        StopAllCoroutines();
        steps.push_back("rest of the segment");
        co_await WaitForNextFrame{};
        steps.push_back("never");
    }
    Routine Outer() {
        co_await Inner();
        steps.push_back("never");
    }
};

TEST_F(RoutineTest, RoutineThatStartsAnotherAndStopsItselfEndsAtItsNextWait) {
    auto* handover = MakeComponent<Handover>("H");
    handover->first = handover->StartCoroutine(handover->HandOver());
    RunFrames(3);
    // Frame 1 records the first two entries and frame 2 the third. Stopping the old routine leaves
    // the successor alone.
    EXPECT_EQ(handover->steps,
              (std::vector<std::string>{"successor begins", "rest of the segment", "successor ends"}));
    EXPECT_EQ(engine().routines().routineCount(), 0u);
}

TEST_F(RoutineTest, StopAllFromInsideANestedRoutineEndsItsParentAndSiblingsYetToRun) {
    auto* handover = MakeComponent<Handover>("H");
    handover->StartCoroutine(handover->Sibling());
    handover->StartCoroutine(handover->Outer());
    handover->StartCoroutine(handover->Sibling());
    RunFrames(3);
    // In frame 1 the first sibling runs, then the nested routine stops everything. The second
    // sibling is still due in that frame and must be skipped, so "sibling" appears once.
    EXPECT_EQ(handover->steps, (std::vector<std::string>{"sibling", "rest of the segment"}));
    EXPECT_EQ(engine().routines().routineCount(), 0u);
}

// Flips the time scale between 1 and 0 in each Update and reads the frame's delta before and after
// the change. The two readings must agree, because a frame keeps the delta it began with.
class ScaleSwitcher : public Behaviour {
public:
    std::vector<float> deltas;
    int resumedFrame = -1;
    void Update() override {
        deltas.push_back(Time::deltaTime());
        Time::SetTimeScale(Time::timeScale() == 1.0f ? 0.0f : 1.0f);
        deltas.push_back(Time::deltaTime());
    }
    Routine Wait() {
        co_await WaitForSeconds(0.5f);
        resumedFrame = Time::frameCount();
    }
};

TEST_F(RoutineTest, TimeScaleChangedMidFrameTakesEffectFromTheNextFrame) {
    auto* switcher = MakeComponent<ScaleSwitcher>("S");
    switcher->StartCoroutine(switcher->Wait());
    RunFrames(8, 0.125f);
    // Frames 1, 3, 5, 7 run at scale 1, the others at 0: half a second of game time by frame 7.
    EXPECT_EQ(switcher->deltas, (std::vector<float>{0.125f, 0.125f, 0, 0, 0.125f, 0.125f, 0, 0, 0.125f,
                                                    0.125f, 0, 0, 0.125f, 0.125f, 0, 0}));
    EXPECT_EQ(switcher->resumedFrame, 7);
}

// Starts its routine from Update, so that the wait begins in the middle of a frame and must end in
// that same frame, after LateUpdate.
class EndOfFrameProbe : public Behaviour {
public:
    std::vector<std::string> order;
    void Update() override {
        if (!started) {
            // Set before the start so that later updates do not start a second routine.
            started = true;
            StartCoroutine(AtEnd());
        }
    }
    void LateUpdate() override { order.push_back("LateUpdate"); }
    Routine AtEnd() {
        co_await WaitForEndOfFrame{};
        order.push_back("EndOfFrame");
    }
    bool started = false;
};

TEST_F(RoutineTest, EndOfFrameRunsAfterTheFramesHandlers) {
    auto* probe = MakeComponent<EndOfFrameProbe>("P");
    Step();
    EXPECT_EQ(probe->order, (std::vector<std::string>{"LateUpdate", "EndOfFrame"}));
}

// Starts a waiting routine by name and awaits its handle, as the tween engine's start does.
class NamedWaiter : public Behaviour {
public:
    std::vector<std::string> steps;
    RoutineHandle wait;
    int waitEndedFrame = -1;
    int resumedFrame = -1;
    Routine WaitRoutine() {
        co_await WaitForSeconds(0.5f);
        waitEndedFrame = Time::frameCount();
        steps.push_back("wait over");
    }
    Routine Instant() {
        steps.push_back("instant");
        // Makes this function a coroutine although it has no wait, so it finishes inside the start
        // call.
        co_return;
    }
    // The name is taken by value because the coroutine keeps its own copy; a reference could
    // outlive the caller's temporary string.
    Routine AwaitNamed(std::string name) {
        // The handle is stored in a field so that a test can ask about the inner routine while
        // this one waits.
        wait = StartCoroutine(name);
        co_await wait;
        resumedFrame = Time::frameCount();
        steps.push_back("after wait");
    }
    static void RegisterMethods(MethodTable& table) {
        table.Coroutine("WaitRoutine", &NamedWaiter::WaitRoutine);
        table.Coroutine("Instant", &NamedWaiter::Instant);
    }
};

TEST_F(RoutineTest, RoutineStartedByNameCanBeAwaitedAndAsked) {
    auto* waiter = MakeComponent<NamedWaiter>("W");
    // Started after the waiter, so it runs later in the same pass: the waiter still goes on in that frame.
    waiter->StartCoroutine(waiter->AwaitNamed("WaitRoutine"));
    EXPECT_TRUE(waiter->wait.IsRunning());
    // 0.5 s at 0.125 s a frame takes 4 frames; the 20 only bounds the run if the wait never ends.
    RunUntil([&] { return !waiter->wait.IsRunning(); }, 20, 0.125f);
    EXPECT_EQ(waiter->waitEndedFrame, 4);
    EXPECT_EQ(waiter->resumedFrame, 4);
    EXPECT_EQ(waiter->steps, (std::vector<std::string>{"wait over", "after wait"}));
    EXPECT_EQ(engine().routines().routineCount(), 0u);
}

TEST_F(RoutineTest, AwaitingARoutineThatAlreadyEndedGoesOnAtOnce) {
    auto* waiter = MakeComponent<NamedWaiter>("W");
    waiter->StartCoroutine(waiter->AwaitNamed("Instant"));
    EXPECT_FALSE(waiter->wait.IsRunning());
    // Both entries are present without a single step, so awaiting a finished routine costs no
    // frame.
    EXPECT_EQ(waiter->steps, (std::vector<std::string>{"instant", "after wait"}));
    RoutineHandle none;
    EXPECT_FALSE(none.IsRunning());
}

TEST_F(RoutineTest, StoppingAnAwaitedRoutineByNameLeavesItsWaiterWaiting) {
    auto* waiter = MakeComponent<NamedWaiter>("W");
    waiter->StartCoroutine(waiter->AwaitNamed("WaitRoutine"));
    Step(0.125f);
    waiter->StopCoroutine("WaitRoutine");
    EXPECT_FALSE(waiter->wait.IsRunning());
    // Eight frames make one second, twice the stopped wait, so the waiter would have gone on by
    // now if it were going to.
    RunFrames(8, 0.125f);
    // A paused tween restarts its wait itself; the first waiter must not go on too.
    EXPECT_TRUE(waiter->steps.empty());
    // The one routine left is the waiter, still suspended.
    EXPECT_EQ(engine().routines().routineCount(), 1u);
}

class FaultyRoutine : public Behaviour {
public:
    Routine Fails() {
        // The wait moves the throw out of the start call and into a frame step, so the engine's
        // own resuming code has to catch it.
        co_await WaitForNextFrame{};
        throw std::runtime_error("bad step");
    }
};

TEST_F(RoutineTest, FaultInsideARoutineIsLoggedAndEndsIt) {
    auto* faulty = MakeComponent<FaultyRoutine>("F");
    faulty->StartCoroutine(faulty->Fails());
    RunFrames(2);
    EXPECT_TRUE(log().Contains("bad step"));
    // The faulty routine must leave the engine's list as one that ended normally does.
    EXPECT_EQ(engine().routines().routineCount(), 0u);
}

}  // namespace
}  // namespace fern::platform
