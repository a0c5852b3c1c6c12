/*
 * Drives the engine one frame at a time and checks which behaviour messages arrive, and in what
 * order. Recorder and FrameOrderProbe turn the calls they get into text lines that go through Note
 * into journal, which the fixture points at its own vector while a test runs. Many tests step once
 * and clear lines to drop the start-up messages, then compare what the next calls and frames add.
 * Others watch handles, lookups, calls by method name and the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/scene_manager.h"
#include "platform/time.h"
#include "tests/support/engine_fixture.h"

namespace fern::platform {
namespace {

// Behaviours write through this global because they hold no reference to the fixture. It is null
// outside a running test, and Note then drops the line.
std::vector<std::string>* journal = nullptr;

void Note(const std::string& line) {
    if (journal) journal->push_back(line);
}

// Writes every message it receives into the journal, tagged with its label.
class Recorder : public Behaviour {
public:
    explicit Recorder(std::string label = "") : label_(std::move(label)) {}
    void Awake() override { Note(label_ + ".Awake"); }
    void OnEnable() override { Note(label_ + ".OnEnable"); }
    void Start() override { Note(label_ + ".Start"); }
    void FixedUpdate() override { Note(label_ + ".FixedUpdate"); }
    void Update() override { Note(label_ + ".Update"); }
    void LateUpdate() override { Note(label_ + ".LateUpdate"); }
    void OnDisable() override { Note(label_ + ".OnDisable"); }
    void OnDestroy() override { Note(label_ + ".OnDestroy"); }

private:
    std::string label_;
};

class LifecycleTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal = &lines;
    }
    // Detaches before the base teardown, so OnDisable or OnDestroy lines sent from there are
    // dropped and journal does not outlive the vector it points to.
    void TearDown() override {
        journal = nullptr;
        EngineTest::TearDown();
    }
    std::vector<std::string> lines;
};

TEST_F(LifecycleTest, SceneWakesEveryObjectBeforeAnyStartAndStartsBeforeFirstUpdate) {
    SceneRegistry::Register("Nested", [] {
        GameObject* root = GameObject::Create("Root");
        root->AddComponent<Recorder>("root");
        GameObject* child = GameObject::Create("Child");
        child->transform()->SetParent(root->transform());
        child->AddComponent<Recorder>("child");
        GameObject* other = GameObject::Create("Other");
        other->AddComponent<Recorder>("other");
    });
    engine().LoadScene("Nested");
    EXPECT_TRUE(lines.empty()) << "a load happens at the next frame";
    Step(1.0f / 64.0f);
    // Awake and OnEnable come as a pair per object, while Start, Update and LateUpdate each sweep
    // the three objects before the next pass begins. FixedUpdate is absent: a first step of 1/64 s
    // brings no fixed pass here.
    const std::vector<std::string> expected = {
        "root.Awake",  "root.OnEnable",  "child.Awake",  "child.OnEnable", "other.Awake", "other.OnEnable",
        "root.Start",  "child.Start",    "other.Start",  "root.Update",    "child.Update", "other.Update",
        "root.LateUpdate", "child.LateUpdate", "other.LateUpdate"};
    EXPECT_EQ(lines, expected);
}

class FrameOrderProbe : public Behaviour {
public:
    // Arms the deferred work in the probe's first frame. The zero-delay call still fires in the
    // following frame, since the test clears the journal after this one and expects one Invoke.
    void Start() override {
        Invoke("Invoked", 0.0f);
        StartCoroutine(Frames());
        StartCoroutine(EndOfFrames());
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void Invoked() { Note("Invoke"); }
    // The wait comes before the note, so starting the routine writes nothing. The endless loop
    // suspends at co_await in each round and so hands control back to the engine.
    Routine Frames() {
        for (;;) {
            co_await WaitForNextFrame{};
            Note("Routine");
        }
    }
    Routine EndOfFrames() {
        for (;;) {
            co_await WaitForEndOfFrame{};
            Note("EndOfFrame");
        }
    }
    void OnDestroy() override { Note("OnDestroy"); }
    // Invoke looks the method up by this text, so the string here and the one passed in Start must
    // match.
    static void RegisterMethods(MethodTable& table) { table.Method("Invoked", &FrameOrderProbe::Invoked); }
};

TEST_F(LifecycleTest, FrameStepRunsItsPassesInTheDocumentedOrder) {
    auto* probe = MakeComponent<FrameOrderProbe>("Probe");
    Step(0.02f);  // Start runs; the probe's waits begin.
    lines.clear();
    Step(0.02f);
    Destroy(probe->gameObject());
    Step(0.02f);
    const std::vector<std::string> expected = {"FixedUpdate", "Update",     "Invoke",   "Routine",
                                               "LateUpdate",  "EndOfFrame", "OnDestroy"};
    EXPECT_EQ(lines, expected);
}

TEST_F(LifecycleTest, SetActiveDuringAPassTakesEffectAtOnce) {
    GameObject* a = MakeObject("A");
    a->AddComponent<Recorder>("a");
    GameObject* b = MakeObject("B");
    b->AddComponent<Recorder>("b");
    Step();
    lines.clear();
    b->SetActive(false);
    EXPECT_EQ(lines, std::vector<std::string>{"b.OnDisable"});
    Step();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "b.Update"), 0);
    lines.clear();
    b->SetActive(true);
    EXPECT_EQ(lines, std::vector<std::string>{"b.OnEnable"}) << "Awake only once, Start not again";
}

TEST_F(LifecycleTest, ComponentAddedAtRunTimeWakesInsideTheCallAndStartsNextFrame) {
    GameObject* object = MakeObject("Runtime");
    object->AddComponent<Recorder>("r");
    EXPECT_EQ(lines, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    lines.clear();
    Step();
    EXPECT_EQ(lines.front(), "r.Start");
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivatedAndDisabledBehaviourStartsWhenEnabled) {
    GameObject* object = MakeObject("Sleeper");
    // Deactivated before the component is added, so Awake and OnEnable are held back until
    // SetActive(true).
    object->SetActive(false);
    auto* recorder = object->AddComponent<Recorder>("s");
    EXPECT_TRUE(lines.empty());
    object->SetActive(true);
    EXPECT_EQ(lines, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
    recorder->SetEnabled(false);
    // Clearing after SetEnabled drops whatever that call wrote, leaving the step to prove that the
    // pending Start is not sent.
    lines.clear();
    Step();
    EXPECT_TRUE(lines.empty()) << "a disabled behaviour neither starts nor updates";
    recorder->SetEnabled(true);
    Step();
    // The Start that was held back comes after the second OnEnable and ahead of that frame's
    // FixedUpdate.
    EXPECT_EQ(lines, (std::vector<std::string>{"s.OnEnable", "s.Start", "s.FixedUpdate", "s.Update", "s.LateUpdate"}));
}

TEST_F(LifecycleTest, ChildOfInactiveParentGetsNoMessages) {
    GameObject* parent = MakeObject("Parent");
    GameObject* child = MakeObject("Child", parent);
    child->AddComponent<Recorder>("c");
    Step();
    lines.clear();
    parent->SetActive(false);
    EXPECT_EQ(lines, std::vector<std::string>{"c.OnDisable"});
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    Step();
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(LifecycleTest, DestroyStopsMessagesAtOnceKeepsObjectFindableUntilFrameEnd) {
    GameObject* object = MakeObject("Doomed");
    auto* recorder = object->AddComponent<Recorder>("d");
    Ref<GameObject> handle(object);
    Ref<Recorder> componentHandle(recorder);
    Step();
    lines.clear();
    Destroy(object);
    // The second call for the same object must change nothing: one OnDisable and one OnDestroy are
    // expected below.
    Destroy(object);
    EXPECT_TRUE(handle) << "still there until the end of the frame";
    EXPECT_EQ(GameObject::Find("Doomed"), object);
    Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"d.OnDisable", "d.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(componentHandle);
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsOnScaledTime) {
    GameObject* object = MakeObject("Later");
    object->AddComponent<Recorder>("l");
    Ref<GameObject> handle(object);
    Destroy(object, 0.5f);
    // Seven frames of 0.0625 s make 0.4375 s, short of the 0.5 s delay; the eighth makes exactly
    // 0.5 s. 1/16 has an exact binary form, so no rounding in the sum can shift the frame.
    RunFrames(7, 0.0625f);
    EXPECT_TRUE(handle);
    EXPECT_GT(std::count(lines.begin(), lines.end(), "l.Update"), 0);
    Step(0.0625f);
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    GameObject* object = MakeObject("Keeper");
    auto* recorder = object->AddComponent<Recorder>("k");
    Step();
    Destroy(recorder);
    Step();
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
}

TEST_F(LifecycleTest, HandlesOfAReusedSlotStayDead) {
    Ref<GameObject> old(MakeObject("First"));
    Destroy(old.get());
    Step();
    GameObject* fresh = MakeObject("Second");
    // The old handle must stay false even if the new object takes over the storage of the
    // destroyed one.
    EXPECT_FALSE(old);
    EXPECT_TRUE(Ref<GameObject>(fresh));
}

TEST_F(LifecycleTest, LookupsByNameTagAndType) {
    GameObject* hero1 = MakeObject("Hero");
    hero1->SetTag("Player");
    GameObject* hero2 = MakeObject("Hero");
    hero2->SetTag("Player");
    GameObject* hidden = MakeObject("Hidden");
    hidden->SetTag("Player");
    // Hidden carries the same tag and a Recorder, so a lookup that counted inactive objects would
    // find three tagged objects and two recorders.
    hidden->AddComponent<Recorder>("h");
    hidden->SetActive(false);
    hero2->AddComponent<Recorder>("h2");
    EXPECT_EQ(GameObject::Find("Hero"), hero1);
    EXPECT_EQ(GameObject::FindWithTag("Player"), hero1);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{hero1, hero2}));
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    GameObject* child = MakeObject("Child", hero1);
    auto* inChild = child->AddComponent<Recorder>("c");
    EXPECT_EQ(hero1->GetComponentInChildren<Recorder>(), inChild);
    EXPECT_EQ(child->GetComponentInParent<Recorder>(), inChild);
    EXPECT_EQ(hero1->transform()->Find("Child"), child->transform());
}

// Counts calls that arrive by text name: Hit takes no argument, Add an int that the type of the
// value sent must match.
class Receiver : public Behaviour {
public:
    int hits = 0;
    int total = 0;
    void Hit() { ++hits; }
    void Add(int amount) { total += amount; }
    static void RegisterMethods(MethodTable& table) {
        table.Method("Hit", &Receiver::Hit);
        table.Method("Add", &Receiver::Add);
    }
};

TEST_F(LifecycleTest, MessagesByNameReachEveryReceiverAndMissingOnesAreNoError) {
    GameObject* object = MakeObject("Target");
    auto* first = object->AddComponent<Receiver>();
    auto* second = object->AddComponent<Receiver>();
    object->SendMessage("Hit");
    object->SendMessage("Add", 5);
    object->SendMessage("Nobody");
    EXPECT_EQ(first->hits + second->hits, 2);
    EXPECT_EQ(first->total, 5);
    // Read before the wrong-typed send below, which does log; a name that no component has leaves
    // no warning.
    EXPECT_EQ(log().CountAtLeast(LogLevel::Warning), 0);
    object->SendMessage("Add", std::string("five"));
    EXPECT_TRUE(log().Contains("wrong type"));
}

TEST_F(LifecycleTest, InvokeFiresOnScaledTimeAndCancelRemovesEveryCallOfThatName) {
    auto* receiver = MakeComponent<Receiver>("Invoker");
    receiver->Invoke("Hit", 0.5f);
    receiver->Invoke("Hit", 0.5f);
    EXPECT_TRUE(receiver->IsInvoking("Hit"));
    Time::SetTimeScale(0.0f);
    // 100 frames of 0.125 s are 12.5 s unscaled, far past the 0.5 s delay, yet no scaled time has
    // passed. Once the scale is back at 1, four frames make 0.5 s and both calls fire.
    RunFrames(100, 0.125f);
    EXPECT_EQ(receiver->hits, 0) << "time scale 0 freezes invocations";
    Time::SetTimeScale(1.0f);
    RunFrames(4, 0.125f);
    EXPECT_EQ(receiver->hits, 2) << "each call of one name fires";
    EXPECT_FALSE(receiver->IsInvoking("Hit"));
    receiver->Invoke("Hit", 0.25f);
    receiver->CancelInvoke("Hit");
    RunFrames(4, 0.125f);
    EXPECT_EQ(receiver->hits, 2);
    receiver->Invoke("Missing", 0.0f);
    RunFrames(2);
    EXPECT_TRUE(log().Contains("no method named 'Missing'"));
}

class Thrower : public Behaviour {
public:
    int updates = 0;
    void Update() override {
        // Counted before the throw, so updates gives the calls that reached the method although
        // none completes.
        ++updates;
        throw std::runtime_error("boom");
    }
};

TEST_F(LifecycleTest, FaultInsideAMessageIsLoggedAndEndsOnlyThatMessage) {
    auto* thrower = MakeComponent<Thrower>("Thrower");
    // Made after the thrower, so its Update lines show that the pass goes on past the fault. The
    // thrower's own count of three shows that it is not switched off either.
    MakeObject("After")->AddComponent<Recorder>("after");
    RunFrames(3);
    EXPECT_EQ(thrower->updates, 3);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "after.Update"), 3);
    EXPECT_TRUE(log().Contains("Update failed: boom"));
}

}  // namespace
}  // namespace fern::platform
