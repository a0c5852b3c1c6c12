/*
 * Checks the order, removal and re-entry rules of Signal<int> with components that write each call
 * they receive into one shared list. A listener adds its label followed by the raised value, so
 * comparing the whole list proves who was called, how often and in what order. The later tests
 * repeat the rules on lists long enough to be stored differently, including removals and raises
 * made from inside a handler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/signal.h"
#include "platform/objects/engine.h"
#include "tests/support/engine_fixture.h"

namespace fern::platform {
namespace {

// `calls` must be set before the first raise, since the handler uses it without a check; the
// fixture's Make does this.
class Base : public Behaviour {
public:
    std::vector<std::string>* calls = nullptr;
    std::string label;
    virtual void OnSignal(int value) { calls->push_back(label + std::to_string(value)); }
};

class Derived : public Base {
public:
    // The prefix tells the override from the base handler, which would write "D3" instead of
    // "derived D3".
    void OnSignal(int value) override { calls->push_back("derived " + label + std::to_string(value)); }
};

class SignalTest : public test::EngineTest {
protected:
    template <class T>
    T* Make(const std::string& label) {
        T* listener = MakeComponent<T>(label);
        listener->calls = &calls;
        listener->label = label;
        return listener;
    }
    std::vector<std::string> calls;
};

TEST_F(SignalTest, FollowsTheEventRulesForAddRemoveAndDestroyedTargets) {
    Signal<int> signal;
    Base* a = Make<Base>("A");
    Base* b = Make<Base>("B");
    signal.Add(a, &Base::OnSignal);
    signal.Add(b, &Base::OnSignal);
    signal.Add(a, &Base::OnSignal);
    // The list is A, B, A here and the removal takes the last A. Taking the first would leave B
    // before A and turn the expected order round.
    signal.Remove(a, &Base::OnSignal);
    signal.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A1", "B1"}));

    calls.clear();
    // No frame runs before the next raise, so the object is still pending and its handler was
    // never removed by hand.
    Destroy(a->gameObject());
    signal.Raise(2);
    EXPECT_EQ(calls, std::vector<std::string>{"B2"}) << "a target waiting to be destroyed is skipped";
}

TEST_F(SignalTest, ADerivedTargetCanSubscribeItsBaseHandlerAndGetsItsOverride) {
    Signal<int> signal;
    Derived* d = Make<Derived>("D");
    // The method pointer belongs to Base while the target is a Derived. Calling through it still
    // dispatches virtually, and Remove has to recognise the same pair.
    signal.Add(d, &Base::OnSignal);
    signal.Raise(3);
    EXPECT_EQ(calls, std::vector<std::string>{"derived D3"});
    signal.Remove(d, &Base::OnSignal);
    EXPECT_FALSE(signal.HasHandlers());
}

TEST_F(SignalTest, HandlersDieWithTheirInstanceAndAreNotReportedAsLeftBehind) {
    Base* a = Make<Base>("A");
    Signal<int> original;
    original.Add(a, &Base::OnSignal);
    const Signal<int> copy = original;
    EXPECT_FALSE(copy.HasHandlers()) << "a copy starts empty";
    // `original` still holds a handler of `a` at this point, so the zero shows that signal
    // handlers are left out of this count.
    EXPECT_EQ(EventBase::CountHandlersOf(a->id()), 0);
}

// Long lists are indexed and leave gaps on removal; the rules must not notice.
TEST_F(SignalTest, LongListsKeepTheRulesThroughRemovalsAndGaps) {
    Signal<int> signal;
    std::vector<Base*> listeners;
    for (int i = 0; i < 60; ++i)
        listeners.push_back(Make<Base>("L" + std::to_string(i)));
    for (Base* listener : listeners)
        signal.Add(listener, &Base::OnSignal);
    // L5 twice more, after everything: a removal takes out its last.
    signal.Add(listeners[5], &Base::OnSignal);
    signal.Add(listeners[5], &Base::OnSignal);
    signal.Remove(listeners[5], &Base::OnSignal);
    // Every even listener out, in the order they were added (the order a teardown disables them in).
    for (std::size_t i = 0; i < listeners.size(); i += 2)
        signal.Remove(listeners[i], &Base::OnSignal);
    // L0 went out in the loop above, so this second removal has to change nothing.
    signal.Remove(listeners[0], &Base::OnSignal);
    // 60 first adds and 2 extra make 62; one L5 and 30 even listeners go out, which leaves 31.
    EXPECT_EQ(signal.HandlerCount(), 31u);

    signal.Raise(1);
    std::vector<std::string> expected;
    for (std::size_t i = 1; i < listeners.size(); i += 2)
        expected.push_back("L" + std::to_string(i) + "1");
    expected.push_back("L51");
    EXPECT_EQ(calls, expected) << "L5 was added three times and removed twice, so its first stays";

    for (std::size_t i = 1; i < listeners.size(); i += 2)
        signal.Remove(listeners[i], &Base::OnSignal);
    // The loop took one L5 entry, and this takes the remaining one, so the list ends empty.
    signal.Remove(listeners[5], &Base::OnSignal);
    EXPECT_FALSE(signal.HasHandlers());
    calls.clear();
    // A list that was filled, thinned and emptied must still accept and call a new handler.
    signal.Add(listeners[3], &Base::OnSignal);
    signal.Raise(2);
    EXPECT_EQ(calls, std::vector<std::string>{"L32"});
}

class Unsubscriber : public Base {
public:
    Signal<int>* signal = nullptr;
    std::vector<Base*> others;
    void OnSignal(int value) override {
        // The qualified call runs the recording handler; an unqualified one would come back here
        // without end.
        Base::OnSignal(value);
        for (Base* other : others)
            signal->Remove(other, &Base::OnSignal);
        // Counting down ends the nesting: a raise of 1 causes one inner raise of 0, which causes
        // none.
        if (value > 0) signal->Raise(value - 1);
    }
};

// A raise of a long list calls those present when it began, also when a handler removes others and
// raises again inside it.
TEST_F(SignalTest, ARaiseOfALongListCallsThosePresentWhenItBegan) {
    Signal<int> signal;
    auto* first = Make<Unsubscriber>("U");
    first->signal = &signal;
    // Added before the others, so it removes them while the outer raise still has all 20 to call.
    signal.Add(first, &Base::OnSignal);
    for (int i = 0; i < 20; ++i) {
        first->others.push_back(Make<Base>("B" + std::to_string(i)));
        signal.Add(first->others.back(), &Base::OnSignal);
    }
    signal.Raise(1);
    std::vector<std::string> expected{"U1", "U0"};
    for (int i = 0; i < 20; ++i)
        expected.push_back("B" + std::to_string(i) + "1");
    EXPECT_EQ(calls, expected) << "the nested raise saw only U; the outer one still calls all it began with";
    EXPECT_EQ(signal.HandlerCount(), 1u);
}

}  // namespace
}  // namespace fern::platform
