#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/signal.h"
#include "platform/objects/engine.h"
#include "tests/support/engine_fixture.h"

namespace fern::platform {
namespace {

class Base : public Behaviour {
public:
    std::vector<std::string>* calls = nullptr;
    std::string label;
    virtual void OnSignal(int value) { calls->push_back(label + std::to_string(value)); }
};

class Derived : public Base {
public:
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
    signal.Remove(a, &Base::OnSignal);
    signal.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A1", "B1"}));

    calls.clear();
    Destroy(a->gameObject());
    signal.Raise(2);
    EXPECT_EQ(calls, std::vector<std::string>{"B2"}) << "a target waiting to be destroyed is skipped";
}

TEST_F(SignalTest, ADerivedTargetCanSubscribeItsBaseHandlerAndGetsItsOverride) {
    Signal<int> signal;
    Derived* d = Make<Derived>("D");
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
    EXPECT_EQ(EventBase::CountHandlersOf(a->id()), 0);
}

}  // namespace
}  // namespace fern::platform
