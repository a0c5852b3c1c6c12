/*
 * Exercises Event with handlers that append their label and the raised value to one shared log, so
 * a single comparison shows who ran, how often and in what order. Small behaviours change the
 * event from inside a raise by removing, adding, destroying or raising again. The log pointer is
 * set in SetUp and cleared in TearDown, so handlers may run only between the two.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/statics.h"
#include "platform/objects/engine.h"
#include "tests/support/engine_fixture.h"

namespace fern::platform {
namespace {

// Global because a free function has no object through which to reach the fixture's list.
std::vector<std::string>* callLog = nullptr;

class Listener : public Behaviour {
public:
    explicit Listener(std::string name = "") : label(std::move(name)) {}
    // Label and value are joined without a separator: L0 raised with 1 logs "L01", and L39 logs
    // "L391".
    void OnSignal(int value) { callLog->push_back(label + std::to_string(value)); }
    std::string label;
};

void FreeHandler(int value) {
    callLog->push_back("free" + std::to_string(value));
}

class EventTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        callLog = &received;
    }
    void TearDown() override {
        // Handlers leave before the base tear-down, since destroying a component that is still
        // subscribed is reported.
        signal.Clear();
        callLog = nullptr;
        EngineTest::TearDown();
    }
    // The label is passed twice: once to name the object, once for the Listener's constructor.
    Listener* Make(const std::string& label) { return MakeComponent<Listener>(label, label); }

    std::vector<std::string> received;
    Event<int> signal;
};

TEST_F(EventTest, HandlersRunInSubscriptionOrderAndDuplicatesRunTwice) {
    Listener* a = Make("A");
    Listener* b = Make("B");
    signal.Add(a, &Listener::OnSignal);
    signal.Add(&FreeHandler);
    signal.Add(b, &Listener::OnSignal);
    signal.Add(a, &Listener::OnSignal);
    signal.Raise(1);
    EXPECT_EQ(received, (std::vector<std::string>{"A1", "free1", "B1", "A1"}));
}

TEST_F(EventTest, RemoveTakesOutTheLastMatchingHandler) {
    Listener* a = Make("A");
    Listener* b = Make("B");
    signal.Add(a, &Listener::OnSignal);
    signal.Add(b, &Listener::OnSignal);
    signal.Add(a, &Listener::OnSignal);
    // From A, B, A the last A goes, leaving A, B; taking the first would leave B, A and log "B2"
    // before "A2".
    signal.Remove(a, &Listener::OnSignal);
    signal.Raise(2);
    EXPECT_EQ(received, (std::vector<std::string>{"A2", "B2"}));
    signal.Remove(&FreeHandler);  // not subscribed: nothing changes
    EXPECT_EQ(signal.HandlerCount(), 2u);
}

// Long lists keep an index and answer removals from the front without it; both must still take out the
// last matching handler.
TEST_F(EventTest, RemovalsFromALongListTakeOutTheLastMatchingHandler) {
    std::vector<Listener*> listeners;
    for (int i = 0; i < 40; ++i) {
        listeners.push_back(Make("L" + std::to_string(i)));
        signal.Add(listeners.back(), &Listener::OnSignal);
    }
    signal.Add(listeners[0], &Listener::OnSignal);
    // The first removal of L0 takes the copy at the end; the second the one at the front.
    signal.Remove(listeners[0], &Listener::OnSignal);
    signal.Raise(1);
    EXPECT_EQ(received.front(), "L01");
    EXPECT_EQ(received.back(), "L391");
    signal.Remove(listeners[0], &Listener::OnSignal);
    // Takes 1 to 29 from the front, which leaves 30 to 39.
    for (int i = 1; i < 30; ++i)
        signal.Remove(listeners[static_cast<std::size_t>(i)], &Listener::OnSignal);
    signal.Remove(listeners[39], &Listener::OnSignal);
    // L30 is now at both ends; the removal takes the new copy, so L30 still runs first in the next
    // raise.
    signal.Add(listeners[30], &Listener::OnSignal);
    signal.Remove(listeners[30], &Listener::OnSignal);
    received.clear();
    signal.Raise(2);
    std::vector<std::string> expected;
    for (int i = 30; i < 39; ++i)
        expected.push_back("L" + std::to_string(i) + "2");
    EXPECT_EQ(received, expected);
    for (int i = 30; i < 39; ++i)
        signal.Remove(listeners[static_cast<std::size_t>(i)], &Listener::OnSignal);
    EXPECT_FALSE(signal.HasHandlers());
    // An emptied list must work again, with nothing left over from the removed handlers.
    signal.Add(listeners[5], &Listener::OnSignal);
    received.clear();
    signal.Raise(3);
    EXPECT_EQ(received, (std::vector<std::string>{"L53"}));
}

class Remover : public Behaviour {
public:
    Event<int>* event = nullptr;
    Listener* victim = nullptr;
    Listener* newcomer = nullptr;
    // Both changes are made while the event is still going through its handlers.
    void OnSignal(int value) {
        callLog->push_back("remover" + std::to_string(value));
        event->Remove(victim, &Listener::OnSignal);
        event->Add(newcomer, &Listener::OnSignal);
    }
};

TEST_F(EventTest, ARaiseCallsTheHandlersPresentWhenItBegan) {
    auto* remover = MakeComponent<Remover>("Remover");
    Listener* victim = Make("V");
    Listener* newcomer = Make("N");
    remover->event = &signal;
    remover->victim = victim;
    remover->newcomer = newcomer;
    signal.Add(remover, &Remover::OnSignal);
    signal.Add(victim, &Listener::OnSignal);
    signal.Raise(3);
    EXPECT_EQ(received, (std::vector<std::string>{"remover3", "V3"})) << "removed still runs, added does not";
    received.clear();
    // The first raise already swapped the victim for the newcomer, so with the remover gone only N
    // is left.
    signal.Remove(remover, &Remover::OnSignal);
    signal.Raise(4);
    EXPECT_EQ(received, (std::vector<std::string>{"N4"}));
}

class Killer : public Behaviour {
public:
    GameObject* target = nullptr;
    void OnSignal(int) { Destroy(target); }
};

TEST_F(EventTest, ATargetDestroyedDuringTheRaiseIsSkipped) {
    auto* killer = MakeComponent<Killer>("Killer");
    Listener* doomed = Make("D");
    killer->target = doomed->gameObject();
    signal.Add(killer, &Killer::OnSignal);
    signal.Add(doomed, &Listener::OnSignal);
    signal.Raise(5);
    // Unlike a removed handler, which still finishes the current raise, a destroyed target is
    // passed over at once, before any frame step.
    EXPECT_TRUE(received.empty());
    // Unsubscribes before the destroyed component is torn down, so no leftover handler is
    // reported.
    signal.Remove(doomed, &Listener::OnSignal);
}

TEST_F(EventTest, AHandlerOnASwitchedOffObjectStillRunsOnlyDestroyedOnesAreSkipped) {
    Listener* sleeping = Make("S");
    signal.Add(sleeping, &Listener::OnSignal);
    sleeping->gameObject()->SetActive(false);
    signal.Raise(6);
    EXPECT_EQ(received, std::vector<std::string>{"S6"}) << "handlers leave in OnDisable, not by themselves";
    signal.Remove(sleeping, &Listener::OnSignal);
}

class Nester : public Behaviour {
public:
    Event<int>* event = nullptr;
    void OnSignal(int value) {
        callLog->push_back("nester" + std::to_string(value));
        // The value counts down to 0 and so ends the recursion. Each call logs before raising
        // again, which gives 2, 1, 0.
        if (value > 0) event->Raise(value - 1);
    }
};

TEST_F(EventTest, NestedRaisesWorkAndHasHandlersTellsTheTruth) {
    EXPECT_FALSE(signal.HasHandlers());
    auto* nester = MakeComponent<Nester>("Nester");
    nester->event = &signal;
    signal.Add(nester, &Nester::OnSignal);
    EXPECT_TRUE(signal.HasHandlers());
    signal.Raise(2);
    EXPECT_EQ(received, (std::vector<std::string>{"nester2", "nester1", "nester0"}));
}

class Forgetful : public Behaviour {
public:
    // Static because OnEnable subscribes while the component is being made, before a test could
    // hand it an event. There is deliberately no matching removal in OnDisable.
    static inline Event<int> hub;
    void OnEnable() override { hub.Add(this, &Forgetful::OnSignal); }
    void OnSignal(int) {}
};

TEST_F(EventTest, DestroyingAComponentThatLeftAHandlerIsReported) {
    auto* forgetful = MakeComponent<Forgetful>("Forgetful");
    Destroy(forgetful->gameObject());
    // The report comes when the object is really torn down, which takes a frame step after
    // Destroy.
    Step();
#ifndef NDEBUG
    EXPECT_TRUE(log().Contains("left 1 event handler"));
#endif
    // The static event outlives the test, so the handler of the destroyed component has to be
    // dropped by hand.
    Forgetful::hub.Clear();
}

TEST_F(EventTest, ResetStaticsClearsEveryEvent) {
    signal.Add(&FreeHandler);
    // The signal is an ordinary fixture member, so the reset is seen to reach events that are not
    // static.
    ResetStatics();
    EXPECT_FALSE(signal.HasHandlers());
}

}  // namespace
}  // namespace fern::platform
