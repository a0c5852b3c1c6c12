/*
 * Drives game objects through waking, frame passes and teardown, and compares the messages they
 * receive with exact expected sequences. Behaviours defined here call Note, and the tests read the
 * result from the fixture's lines, which they clear once the setup messages are no longer of
 * interest. Step runs one frame and RunFrames several; scene loads and the final removal of
 * destroyed objects happen inside a frame, so a test has to step before it can see them. Objects
 * are watched through Ref handles, because a raw pointer says nothing about whether its object is
 * still there. Tests that loop over cases either restart the engine or leave it empty for the next
 * round.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/objects/engine.h"
#include "platform/objects/resources.h"
#include "platform/objects/scene_manager.h"
#include "platform/time/time.h"
#include "tests/support/message_journal.h"

namespace fern::platform {
namespace {

using test::Note;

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

// The journal without the fixed steps, whose count depends on how frame times add up.
std::vector<std::string> WithoutFixedSteps(std::vector<std::string> lines) {
    std::erase_if(lines, [](const std::string& line) { return line.ends_with(".FixedUpdate"); });
    return lines;
}

using LifecycleTest = test::JournalTest;

TEST_F(LifecycleTest, SceneWakesEveryObjectBeforeAnyStartAndStartsBeforeFirstUpdate) {
    // The builder runs when the load is carried out inside a frame, not when the scene is
    // registered or LoadScene is called.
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
    // A frame of 1/64 s is short enough that no FixedUpdate falls into it, so the whole journal
    // can be compared without filtering.
    Step(1.0f / 64.0f);
    const std::vector<std::string> expected = {
        "root.Awake",     "root.OnEnable", "child.Awake",     "child.OnEnable",   "other.Awake",
        "other.OnEnable", "root.Start",    "child.Start",     "other.Start",      "root.Update",
        "child.Update",   "other.Update",  "root.LateUpdate", "child.LateUpdate", "other.LateUpdate"};
    EXPECT_EQ(lines, expected);
}

// Puts one note into each pass of a frame. Start sets up the delayed call and both coroutines, so
// a first frame has to pass before the full sequence can be seen.
class FrameOrderProbe : public Behaviour {
public:
    void Start() override {
        // Even with a delay of zero the call fires in the frame after Start: the test clears the
        // journal after the first frame and still finds the Invoke note in the second.
        Invoke("Invoked", 0.0f);
        StartCoroutine(Frames());
        StartCoroutine(EndOfFrames());
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void Invoked() { Note("Invoke"); }
    Routine Frames() {
        for (;;) {
            // The wait comes before the note, so each resumption adds one note. The loop has no
            // exit of its own; it ends with its component, which is why no Routine note follows
            // the destroy.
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
    // Invoke finds its method by the string, so the name has to be entered in this table.
    static void RegisterMethods(MethodTable& table) { table.Method("Invoked", &FrameOrderProbe::Invoked); }
};

TEST_F(LifecycleTest, FrameStepRunsItsPassesInTheDocumentedOrder) {
    auto* probe = MakeComponent<FrameOrderProbe>("Probe");
    Step(0.02f);  // Start runs; the probe's waits begin.
    lines.clear();
    Step(0.02f);
    // The third frame adds OnDestroy and nothing else: once Destroy has been called, the passes
    // skip the probe, though its removal waits for that frame.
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
    // OnDisable arrives inside the call itself, so it is in the journal before another frame has
    // run.
    b->SetActive(false);
    EXPECT_EQ(lines, std::vector<std::string>{"b.OnDisable"});
    Step();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "b.Update"), 0);
    lines.clear();
    b->SetActive(true);
    EXPECT_EQ(lines, std::vector<std::string>{"b.OnEnable"}) << "Awake only once, Start not again";
}

// Switches its target on or off once, from inside its own Update, and then lets go of it so that
// later frames leave the target alone.
class Switcher : public Behaviour {
public:
    Ref<GameObject> target;
    bool active = false;
    void Update() override {
        if (target) target->SetActive(active);
        target = nullptr;
    }
};

TEST_F(LifecycleTest, SetActiveFromAnUpdateStopsTheLaterObjectsMessagesThatFrame) {
    // The switcher is made before the recorder's object so that its Update comes first in the
    // pass. If the order were turned round, the recorder would already have had its Update when it
    // was switched off.
    auto* switcher = MakeComponent<Switcher>("Switcher");
    GameObject* later = MakeObject("Later");
    later->AddComponent<Recorder>("later");
    Step();
    lines.clear();
    // The target is set only after a full frame, so the recorder has already started and the
    // missing Update can come only from the switch.
    switcher->target = later;
    Step();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "later.OnDisable"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "later.Update"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "later.LateUpdate"), 0);
}

TEST_F(LifecycleTest, ComponentAddedAtRunTimeWakesInsideTheCallAndStartsNextFrame) {
    GameObject* object = MakeObject("Runtime");
    object->AddComponent<Recorder>("r");
    // Both wake messages are noted before AddComponent returns, with no frame in between. Start is
    // left to the next frame, where it comes ahead of everything else.
    EXPECT_EQ(lines, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    lines.clear();
    Step();
    EXPECT_EQ(lines.front(), "r.Start");
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivatedAndDisabledBehaviourStartsWhenEnabled) {
    GameObject* object = MakeObject("Sleeper");
    // The object is switched off before the component is added, which is what holds back Awake. A
    // component added to an active object would wake inside AddComponent.
    object->SetActive(false);
    auto* recorder = object->AddComponent<Recorder>("s");
    EXPECT_TRUE(lines.empty());
    object->SetActive(true);
    EXPECT_EQ(lines, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
    // Disabling before the first frame keeps Start pending. The OnDisable sent by this call is not
    // under test, so the journal is cleared after it.
    recorder->SetEnabled(false);
    lines.clear();
    Step();
    EXPECT_TRUE(lines.empty()) << "a disabled behaviour neither starts nor updates";
    // Enabling sends OnEnable at once, without a second Awake, and the pending Start follows in
    // the next frame.
    recorder->SetEnabled(true);
    Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"s.OnEnable", "s.Start", "s.FixedUpdate", "s.Update",
                                               "s.LateUpdate"}));
}

// A start left waiting (its parent switched off before it) waits through quiet frames, and comes once the
// parent is on again.
TEST_F(LifecycleTest, StartWaitingUnderAnInactiveParentComesWhenTheParentIsOnAgain) {
    GameObject* parent = MakeObject("Parent");
    GameObject* child = MakeObject("Child", parent);
    child->AddComponent<Recorder>("c");
    // The child has woken but not started at this point, because no frame has run since
    // AddComponent.
    parent->SetActive(false);
    RunFrames(3);
    lines.clear();
    parent->SetActive(true);
    // The journal is not cleared after this check, so the next comparison begins with the same
    // OnEnable and shows that it was not sent twice.
    EXPECT_EQ(lines, std::vector<std::string>{"c.OnEnable"});
    Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"c.OnEnable", "c.Start", "c.FixedUpdate", "c.Update",
                                               "c.LateUpdate"}));
}

TEST_F(LifecycleTest, ChildOfInactiveParentGetsNoMessages) {
    GameObject* parent = MakeObject("Parent");
    GameObject* child = MakeObject("Child", parent);
    child->AddComponent<Recorder>("c");
    Step();
    lines.clear();
    parent->SetActive(false);
    EXPECT_EQ(lines, std::vector<std::string>{"c.OnDisable"});
    // Switching the parent off changes the child's state in the hierarchy but not its own flag.
    // That is how the child can come back by itself when the parent does.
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
    // A second request for an object already waiting to go must change nothing: the journal below
    // holds one OnDisable and one OnDestroy.
    Destroy(object);
    EXPECT_TRUE(handle) << "still there until the end of the frame";
    EXPECT_EQ(GameObject::Find("Doomed"), object);
    Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"d.OnDisable", "d.OnDestroy"}));
    // Removing the object also ends the handle to its component, though only the object was named
    // in the Destroy call.
    EXPECT_FALSE(handle);
    EXPECT_FALSE(componentHandle);
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsOnScaledTime) {
    GameObject* object = MakeObject("Later");
    object->AddComponent<Recorder>("l");
    Ref<GameObject> handle(object);
    Destroy(object, 0.5f);
    // Seven frames of 0.0625 s make 0.4375 s, just short of the 0.5 s delay; the eighth frame
    // reaches it. These lengths are exact in binary, so no rounding can move the moment.
    RunFrames(7, 0.0625f);
    EXPECT_TRUE(handle);
    EXPECT_GT(std::count(lines.begin(), lines.end(), "l.Update"), 0);
    Step(0.0625f);
    EXPECT_FALSE(handle);
}

// Destroys itself from inside one of its messages.
class SelfDestroyer : public Recorder {
public:
    SelfDestroyer(std::string label, std::string when) : Recorder(label), when_(std::move(when)) {}
    void Awake() override {
        Recorder::Awake();
        DestroyIf("Awake");
    }
    void OnEnable() override {
        Recorder::OnEnable();
        DestroyIf("OnEnable");
    }
    void Start() override {
        Recorder::Start();
        DestroyIf("Start");
    }
    void OnDisable() override {
        Recorder::OnDisable();
        DestroyIf("OnDisable");
    }
    void OnDestroy() override {
        Recorder::OnDestroy();
        if (when_ != "OnDestroy") return;
        // By now the component is already being torn down. Asking again for the component, for its
        // object and for a delayed destroy must neither repeat a message nor leave anything
        // behind.
        Destroy(this);
        Destroy(gameObject());
        Destroy(gameObject(), 1.0f);
    }

private:
    // The overrides note their message before calling this, so the journal shows the message that
    // asked for the destroy ahead of those that the destroy causes.
    void DestroyIf(const char* message) {
        if (when_ == message) Destroy(gameObject());
    }
    std::string when_;
};

TEST_F(LifecycleTest, DestroyingItselfFromInsideAMessageEndsItCleanly) {
    struct Case {
        const char* when;
        std::vector<std::string> expected;
    };
    // OnDisable is sent only to what was enabled: destroyed in Awake, the component never gets
    // OnEnable and so gets no OnDisable either. Destroyed in Start, it gets both but no Update.
    // The last two cases live through a whole frame first, hence their Update and LateUpdate.
    const Case cases[] = {
        {"Awake", {"s.Awake", "s.OnDestroy"}},
        {"OnEnable", {"s.Awake", "s.OnEnable", "s.OnDisable", "s.OnDestroy"}},
        {"Start", {"s.Awake", "s.OnEnable", "s.Start", "s.OnDisable", "s.OnDestroy"}},
        {"OnDisable",
         {"s.Awake", "s.OnEnable", "s.Start", "s.Update", "s.LateUpdate", "s.OnDisable", "s.OnDestroy"}},
        {"OnDestroy",
         {"s.Awake", "s.OnEnable", "s.Start", "s.Update", "s.LateUpdate", "s.OnDisable", "s.OnDestroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        RestartEngine();
        lines.clear();
        GameObject* object = MakeObject(c.when);
        object->AddComponent<SelfDestroyer>("s", c.when);
        Ref<GameObject> handle(object);
        Step(1.0f / 64.0f);
        // The first three cases destroy themselves during AddComponent or the first frame, while
        // these two need a push from outside. The handle is tested first because in the other
        // cases the raw pointer may already be dangling.
        if (handle && std::string(c.when) == "OnDisable") object->SetActive(false);
        if (handle && std::string(c.when) == "OnDestroy") Destroy(object);
        // The extra frames would bring out any message sent after the teardown.
        RunFrames(3, 1.0f / 64.0f);
        EXPECT_EQ(lines, c.expected);
        EXPECT_FALSE(handle);
    }
}

TEST_F(LifecycleTest, ParentAndChildOrComponentAndObjectDestroyedInOneFrameEachEndOnce) {
    // The same three requests are made from the inside out and then from the outside in.
    // Destroying the parent already covers its component and its child, so the requests overlap in
    // both rounds.
    for (bool innerFirst : {true, false}) {
        SCOPED_TRACE(innerFirst);
        GameObject* parent = MakeObject("Parent");
        auto* own = parent->AddComponent<Recorder>("p");
        GameObject* child = MakeObject("Child", parent);
        child->AddComponent<Recorder>("c");
        Step();
        lines.clear();
        if (innerFirst) {
            Destroy(child);
            Destroy(own);
            Destroy(parent);
        } else {
            Destroy(parent);
            Destroy(own);
            Destroy(child);
        }
        Step();
        // The order of the two teardowns may differ between the rounds. Sorting leaves only the
        // question of whether each message came exactly once.
        std::sort(lines.begin(), lines.end());
        EXPECT_EQ(lines,
                  (std::vector<std::string>{"c.OnDestroy", "c.OnDisable", "p.OnDestroy", "p.OnDisable"}));
        // An empty engine also matters for the second round, which runs without a restart.
        EXPECT_EQ(engine().objectCount(), 0u);
    }
}

TEST_F(LifecycleTest, DestroyAskedForByAnOnDestroyHappensInTheSameFrame) {
    // Passes the destroy on to the next object from inside its own teardown.
    class Chained : public Behaviour {
    public:
        Ref<GameObject> next;
        void OnDestroy() override { Destroy(next.get()); }
    };
    GameObject* first = MakeObject("First");
    GameObject* second = MakeObject("Second");
    GameObject* third = MakeObject("Third");
    first->AddComponent<Chained>()->next = second;
    second->AddComponent<Chained>()->next = third;
    Ref<GameObject> last(third);
    Step();
    Destroy(first);
    Step();
    // The third object is reached only through two OnDestroy calls, first to second and second to
    // third. One frame has to remove all three, so requests made during the removal must be served
    // before it ends.
    EXPECT_FALSE(last);
    EXPECT_EQ(engine().objectCount(), 0u);
}

// Takes its children away, to a pool or to the top of the scene, as it goes.
class ChildShedder : public Behaviour {
public:
    // Left null, this sends the children to the top of the scene, since SetParent receives null.
    Ref<Transform> pool;
    bool inOnDestroy = false;
    void OnDisable() override {
        if (!inOnDestroy) Shed();
    }
    void OnDestroy() override {
        if (inOnDestroy) Shed();
    }

private:
    void Shed() {
        // Child 0 is taken each time because every move shortens the list. The loop ends only if
        // SetParent takes the child off this parent at once, even in the middle of a teardown.
        while (transform()->childCount() > 0)
            transform()->GetChild(0)->SetParent(pool.get());
    }
};

// Regression: children moved during their parent's teardown were freed while still listed by their new
// parent or among the scene's roots.
TEST_F(LifecycleTest, ChildrenMovedAwayDuringTheirParentsTeardownGoWithIt) {
    struct Case {
        const char* name;
        bool toPool;
        bool inOnDestroy;
    };
    for (const Case& c :
         {Case{"to a pool in OnDisable", true, false}, Case{"to the top in OnDestroy", false, true}}) {
        SCOPED_TRACE(c.name);
        GameObject* pool = MakeObject("Pool");
        GameObject* panel = MakeObject("Panel");
        auto* shedder = panel->AddComponent<ChildShedder>();
        shedder->inOnDestroy = c.inOnDestroy;
        if (c.toPool) shedder->pool = pool->transform();
        GameObject* item = MakeObject("Item", panel);
        item->AddComponent<Recorder>("item");
        Ref<GameObject> itemHandle(item);
        Step();
        lines.clear();
        // The item is part of the doomed tree from this call on, so moving it elsewhere during the
        // teardown does not save it.
        Destroy(panel);
        Step();
        EXPECT_FALSE(itemHandle);
        EXPECT_EQ(lines, (std::vector<std::string>{"item.OnDisable", "item.OnDestroy"}));
        // The pool must not go on listing the item once it has been freed. The frames run below
        // give the engine the chance to walk over any stale entry while the pool is still alive.
        EXPECT_EQ(pool->transform()->childCount(), 0);
        EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 0u);
        RunFrames(2);
        // The pool is the one object left over, and it is removed so that the next round starts
        // without it.
        Destroy(pool);
        Step();
    }
}

// Creates a new object in its OnDestroy and hangs it under the object that is being torn down.
class LastWordLeaver : public Behaviour {
public:
    void OnDestroy() override {
        GameObject* note = GameObject::Create("Note");
        note->transform()->SetParent(transform());
        note->AddComponent<Recorder>("note");
    }
};

TEST_F(LifecycleTest, ObjectPutUnderADyingParentByItsTeardownGoesWithIt) {
    GameObject* parent = MakeObject("Parent");
    parent->AddComponent<LastWordLeaver>();
    Step();
    Destroy(parent);
    Step();
    // The newcomer goes through a complete life inside one frame: it wakes when its component is
    // added, and then it is disabled and destroyed with its parent.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"note.Awake", "note.OnEnable", "note.OnDisable", "note.OnDestroy"}));
    EXPECT_EQ(engine().objectCount(), 0u);
    RunFrames(2);
}

TEST_F(LifecycleTest, ChildTakenFromADestroyedParentBeforeFrameEndStillGoes) {
    GameObject* parent = MakeObject("Parent");
    GameObject* child = MakeObject("Child", parent);
    child->AddComponent<Recorder>("c");
    Ref<GameObject> handle(child);
    Step();
    lines.clear();
    Destroy(parent);
    // The destroy took in the child when it was asked for. Leaving the parent afterwards, but
    // before the end of the frame, does not take the child out of it.
    child->transform()->SetParent(nullptr);
    Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
    EXPECT_FALSE(handle);
}

// Adds sixteen components per call, so the object's component list grows while one of its own
// teardown messages is still running.
class ComponentAdder : public Behaviour {
public:
    void OnDisable() override { AddSome(); }
    void OnDestroy() override { AddSome(); }

private:
    void AddSome() {
        for (int i = 0; i < 16; ++i)
            gameObject()->AddComponent<Recorder>("late");
    }
};

TEST_F(LifecycleTest, ComponentsAddedDuringTeardownNeitherWakeNorBreakIt) {
    GameObject* object = MakeObject("Adder");
    object->AddComponent<ComponentAdder>();
    Step();
    // Switching off and on runs the adder's OnDisable outside a teardown, so the object already
    // carries late components when it is destroyed. Clearing the journal afterwards leaves only
    // wakes that happen during the destroy.
    object->SetActive(false);
    object->SetActive(true);
    lines.clear();
    Destroy(object);
    Step();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "late.Awake"), 0);
    EXPECT_EQ(engine().objectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingAPrefabTemplateOrATransformAloneIsRefused) {
    PrefabRegistry::Register("Shared", [] { return GameObject::Create("Shared"); });
    GameObject* shared = Resources::LoadPrefab("Shared");
    // LoadPrefab hands out the shared template itself and not a copy, as the equal pointers below
    // show. Destroying it would take it away from every later Instantiate, so the request is
    // refused and logged.
    Destroy(shared);
    GameObject* object = MakeObject("Placed");
    // An object cannot exist without its transform, so this request is refused as well and the
    // transform is not even marked as pending.
    Destroy(object->transform());
    Step();
    EXPECT_EQ(Resources::LoadPrefab("Shared"), shared);
    EXPECT_TRUE(log().Contains("'Shared' is a prefab template"));
    EXPECT_TRUE(log().Contains("A transform cannot be destroyed on its own"));
    EXPECT_FALSE(object->transform()->IsDestroyPending());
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
    // The old handle was made for the first object and must stay false even if the second now
    // takes over its place.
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
    hidden->AddComponent<Recorder>("h");
    hidden->SetActive(false);
    hero2->AddComponent<Recorder>("h2");
    EXPECT_EQ(GameObject::Find("Hero"), hero1);
    EXPECT_EQ(GameObject::FindWithTag("Player"), hero1);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{hero1, hero2}));
    // Only the recorder on the second hero counts: the one on the hidden object is skipped because
    // that object is inactive. The child's recorder does not exist yet.
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    GameObject* child = MakeObject("Child", hero1);
    auto* inChild = child->AddComponent<Recorder>("c");
    EXPECT_EQ(hero1->GetComponentInChildren<Recorder>(), inChild);
    // The search upwards begins at the object itself, so the child finds its own component.
    EXPECT_EQ(child->GetComponentInParent<Recorder>(), inChild);
    EXPECT_EQ(hero1->transform()->Find("Child"), child->transform());
}

class Receiver : public Behaviour {
public:
    int hits = 0;
    int total = 0;
    void Hit() { ++hits; }
    void Add(int amount) { total += amount; }
    // SendMessage and Invoke look methods up by these names. One entry takes no argument and the
    // other an int, which lets the tests send a value of the wrong type.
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
    // Checked before the mistyped message below, so that it speaks only for the unknown name,
    // which passes without a warning.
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
    // This is 12.5 s of real frame time, far beyond the 0.5 s delay, yet at scale 0 no game time
    // passes. The four frames after the scale is restored make up exactly the 0.5 s and fire both
    // calls.
    RunFrames(100, 0.125f);
    EXPECT_EQ(receiver->hits, 0) << "time scale 0 freezes invocations";
    Time::SetTimeScale(1.0f);
    RunFrames(4, 0.125f);
    EXPECT_EQ(receiver->hits, 2) << "each call of one name fires";
    EXPECT_FALSE(receiver->IsInvoking("Hit"));
    receiver->Invoke("Hit", 0.25f);
    // The name alone is enough to cancel. The frames that follow cover 0.5 s, twice the delay, and
    // the count stays at 2.
    receiver->CancelInvoke("Hit");
    RunFrames(4, 0.125f);
    EXPECT_EQ(receiver->hits, 2);
    receiver->Invoke("Missing", 0.0f);
    RunFrames(2);
    EXPECT_TRUE(log().Contains("no method named 'Missing'"));
}

// Notes whether its object already hangs under a parent when it wakes.
class ParentProbe : public Recorder {
public:
    using Recorder::Recorder;
    // Replaces the recorder's own Awake note, so the journal shows the parent as seen at the
    // moment of waking.
    void Awake() override { Note(transform()->parent() ? "awake under parent" : "awake at top"); }
};

// Regression: Instantiate(original, parent) woke the copy at the top of the scene and only then moved it.
TEST_F(LifecycleTest, CopyIsPlacedUnderItsParentBeforeItWakes) {
    PrefabRegistry::Register("Probe", [] {
        GameObject* root = GameObject::Create("Probe");
        root->AddComponent<ParentProbe>("probe");
        return root;
    });
    GameObject* shown = MakeObject("Shown");
    Instantiate(Resources::LoadPrefab("Probe"), shown->transform());
    // The exact match also shows that building the template sent no messages, since only the
    // copy's wake is in the journal.
    EXPECT_EQ(lines, (std::vector<std::string>{"awake under parent", "probe.OnEnable"}));
    lines.clear();
    GameObject* hidden = MakeObject("Hidden");
    hidden->SetActive(false);
    GameObject* copy = Instantiate(Resources::LoadPrefab("Probe"), hidden->transform());
    EXPECT_TRUE(lines.empty()) << "a copy under an inactive parent sleeps";
    EXPECT_EQ(copy->transform()->parent(), hidden->transform());
    hidden->SetActive(true);
    EXPECT_EQ(lines, (std::vector<std::string>{"awake under parent", "probe.OnEnable"}));
}

TEST_F(LifecycleTest, CopyOfAnInactiveTemplateWakesWholeWhenActivated) {
    PrefabRegistry::Register("Sleeper", [] {
        GameObject* root = GameObject::Create("Sleeper");
        root->AddComponent<Recorder>("root");
        GameObject* child = GameObject::Create("Child");
        child->transform()->SetParent(root->transform());
        child->AddComponent<Recorder>("child");
        // The root is switched off last, after its child is in place. The copy takes over this
        // state and sleeps as a whole until it is activated.
        root->SetActive(false);
        return root;
    });
    GameObject* copy = Instantiate(Resources::LoadPrefab("Sleeper"));
    Step();
    EXPECT_TRUE(lines.empty());
    copy->SetActive(true);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
    lines.clear();
    Step();
    EXPECT_EQ(WithoutFixedSteps(lines),
              (std::vector<std::string>{"root.Start", "child.Start", "root.Update", "child.Update",
                                        "root.LateUpdate", "child.LateUpdate"}));
    EXPECT_FALSE(Resources::LoadPrefab("Sleeper")->activeSelf()) << "the template stays as it was";
}

// Instantiates a prefab in the middle of its own Awake, so the copy's wake messages fall between
// this component's Awake and its OnEnable.
class AwakeSpawner : public Recorder {
public:
    using Recorder::Recorder;
    void Awake() override {
        Recorder::Awake();
        Instantiate(Resources::LoadPrefab("Spawned"));
    }
};

TEST_F(LifecycleTest, InstantiateInsideAnAwakeOfASceneBuildWakesTheCopyInsideThatCall) {
    PrefabRegistry::Register("Spawned", [] {
        GameObject* root = GameObject::Create("Spawned");
        root->AddComponent<Recorder>("spawned");
        return root;
    });
    SceneRegistry::Register("Spawning", [] {
        GameObject::Create("A")->AddComponent<AwakeSpawner>("a");
        GameObject::Create("B")->AddComponent<Recorder>("b");
    });
    engine().LoadScene("Spawning");
    Step(1.0f / 64.0f);
    // Starts follow the order of enabling: the copy was enabled inside a's Awake, before a itself,
    // so it starts first. Updates follow the order of creation: both scene objects were built
    // before any of them woke, so the copy comes last.
    const std::vector<std::string> expected = {
        "a.Awake",    "spawned.Awake",  "spawned.OnEnable", "a.OnEnable",   "b.Awake",
        "b.OnEnable", "spawned.Start",  "a.Start",          "b.Start",      "a.Update",
        "b.Update",   "spawned.Update", "a.LateUpdate",     "b.LateUpdate", "spawned.LateUpdate"};
    EXPECT_EQ(lines, expected);
}

// Switches its own object off from inside one of its wake messages.
class SelfHider : public Recorder {
public:
    SelfHider(std::string label, std::string when) : Recorder(label), when_(std::move(when)) {}
    void Awake() override {
        Recorder::Awake();
        if (when_ == "Awake") gameObject()->SetActive(false);
    }
    void OnEnable() override {
        Recorder::OnEnable();
        if (when_ == "OnEnable") gameObject()->SetActive(false);
    }

private:
    std::string when_;
};

TEST_F(LifecycleTest, ObjectSwitchedOffInsideItsWakeDuringASceneBuildSleepsTheRest) {
    // Static, so the builder can read it without a capture when the load runs. The scene is
    // registered once, its registration outlives the restarts, and each case only changes this
    // value.
    static std::string when;
    SceneRegistry::Register("Hiding", [] {
        GameObject* a = GameObject::Create("A");
        a->AddComponent<SelfHider>("a1", when);
        a->AddComponent<Recorder>("a2");
        GameObject* child = GameObject::Create("Child");
        child->transform()->SetParent(a->transform());
        child->AddComponent<Recorder>("child");
        GameObject::Create("B")->AddComponent<Recorder>("b");
    });
    struct Case {
        const char* when;
        std::vector<std::string> built;
        std::vector<std::string> reactivated;
    };
    // Switched off in Awake, the first component gets no OnEnable, and the second component and
    // the child do not wake at all. On reactivation it gets only the missing OnEnable, and the
    // others then wake in full. In the second case OnEnable switches the object off again on every
    // activation, so the others stay asleep both times.
    const Case cases[] = {
        {"Awake",
         {"a1.Awake", "b.Awake", "b.OnEnable", "b.Start", "b.Update", "b.LateUpdate"},
         {"a1.OnEnable", "a2.Awake", "a2.OnEnable", "child.Awake", "child.OnEnable"}},
        {"OnEnable",
         {"a1.Awake", "a1.OnEnable", "a1.OnDisable", "b.Awake", "b.OnEnable", "b.Start", "b.Update",
          "b.LateUpdate"},
         {"a1.OnEnable", "a1.OnDisable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        RestartEngine();
        lines.clear();
        when = c.when;
        engine().LoadScene("Hiding");
        Step();
        EXPECT_EQ(WithoutFixedSteps(lines), c.built);
        lines.clear();
        GameObject* a = nullptr;
        // The object is inactive here and GameObject::Find skips inactive objects, so the engine's
        // own list is searched.
        for (const auto& object : engine().objects())
            if (object->name() == "A") a = object.get();
        ASSERT_NE(a, nullptr);
        a->SetActive(true);
        EXPECT_EQ(lines, c.reactivated);
    }
}

// Moves its target under the new parent once, from inside its Update. A null parent means the top
// of the scene.
class Reparenter : public Behaviour {
public:
    Ref<Transform> target;
    Ref<Transform> newParent;
    void Update() override {
        if (target) target->SetParent(newParent.get());
        target = nullptr;
    }
};

TEST_F(LifecycleTest, ReparentingDuringAPassSendsItsMessagesAtOnceAndTheNewPlaceCountsNextFrame) {
    auto* mover = MakeComponent<Reparenter>("Mover");
    GameObject* hidden = MakeObject("Hidden");
    hidden->SetActive(false);
    GameObject* shown = MakeObject("Shown");
    shown->AddComponent<Recorder>("shown");
    GameObject* sleeper = MakeObject("Sleeper", hidden);
    sleeper->AddComponent<Recorder>("sleeper");
    Step(1.0f / 64.0f);
    lines.clear();
    mover->target = shown->transform();
    mover->newParent = hidden->transform();
    Step();
    // The mover was created first, so the move comes before the recorder's turn in the same pass.
    // Leaving takes effect at once: there is an OnDisable but no Update or LateUpdate.
    EXPECT_EQ(WithoutFixedSteps(lines), std::vector<std::string>{"shown.OnDisable"});
    lines.clear();
    mover->target = sleeper->transform();
    mover->newParent = nullptr;
    Step();
    // Coming in works differently from leaving: the wake messages arrive during the move, but
    // Start, Update and LateUpdate wait for the next frame.
    EXPECT_EQ(WithoutFixedSteps(lines), (std::vector<std::string>{"sleeper.Awake", "sleeper.OnEnable"}));
    lines.clear();
    Step();
    EXPECT_EQ(WithoutFixedSteps(lines),
              (std::vector<std::string>{"sleeper.Start", "sleeper.Update", "sleeper.LateUpdate"}));
}

TEST_F(LifecycleTest, RepeatingInvokeFiresEveryPeriodOfScaledTimeUntilCancelled) {
    struct Case {
        float timeScale;
        int expectedHits;
    };
    // Two seconds of frames of 0.125 s: first call at 0.5 s of game time, then every 0.25 s.
    for (const Case& c : {Case{1.0f, 7}, Case{2.0f, 15}, Case{0.5f, 3}, Case{0.0f, 0}}) {
        SCOPED_TRACE(c.timeScale);
        RestartEngine();
        Time::SetTimeScale(c.timeScale);
        auto* receiver = MakeComponent<Receiver>("Repeater");
        receiver->InvokeRepeating("Hit", 0.5f, 0.25f);
        RunFrames(16, 0.125f);
        // At scale 1 the game runs for 2 s, with calls at 0.5, 0.75 and so on up to 2.0, which
        // makes 7. Scale 2 gives 4 s and 15 calls; scale 0.5 gives 1 s and 3 calls, at 0.5, 0.75
        // and 1.0.
        EXPECT_EQ(receiver->hits, c.expectedHits);
        EXPECT_TRUE(receiver->IsInvoking("Hit"));
        receiver->CancelInvoke("Hit");
        RunFrames(4, 0.125f);
        EXPECT_EQ(receiver->hits, c.expectedHits);
        EXPECT_FALSE(receiver->IsInvoking());
    }
}

// Delayed calls are the engine's, not the object's: switching the object or the component off does not
// stop them; only destroying the component drops them.
TEST_F(LifecycleTest, DelayedCallsFireWhileTheirObjectIsInactiveUntilTheComponentIsDestroyed) {
    enum class SwitchOff { Deactivate, DeactivateParent, Disable, DestroyComponent };
    struct Case {
        const char* name;
        SwitchOff how;
        // Four hits are one from the single call and three from the repeating one. The next repeat
        // would be due at 2 s, after the object has gone at 1.75 s.
        int expectedHits;
        bool objectGone;
    };
    // Frames of 0.125 s: a call at 0.5 s, a repeating one at 0.5 s, 1 s and 1.5 s, and the object's own
    // destroy at 1.75 s.
    const Case cases[] = {
        {"object deactivated", SwitchOff::Deactivate, 4, true},
        {"parent deactivated", SwitchOff::DeactivateParent, 4, true},
        {"component disabled", SwitchOff::Disable, 4, true},
        {"component destroyed", SwitchOff::DestroyComponent, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        GameObject* parent = MakeObject("Parent");
        GameObject* object = MakeObject("Delayed", parent);
        auto* receiver = object->AddComponent<Receiver>();
        receiver->Invoke("Hit", 0.5f);
        receiver->InvokeRepeating("Hit", 0.5f, 0.5f);
        Destroy(object, 1.75f);
        Step(0.125f);
        switch (c.how) {
            case SwitchOff::Deactivate:
                object->SetActive(false);
                break;
            case SwitchOff::DeactivateParent:
                parent->SetActive(false);
                break;
            case SwitchOff::Disable:
                receiver->SetEnabled(false);
                break;
            case SwitchOff::DestroyComponent:
                Destroy(receiver);
                break;
        }
        Ref<GameObject> watched(object);
        Ref<Receiver> alive(receiver);
        int hits = 0;
        for (int frame = 0; frame < 16; ++frame) {
            Step(0.125f);
            // The count is copied while the receiver lives, because the loop runs on past 1.75 s,
            // when the receiver is removed with its object.
            if (alive) hits = alive->hits;
        }
        EXPECT_EQ(hits, c.expectedHits);
        EXPECT_EQ(!watched, c.objectGone) << "a delayed destroy is not held by an inactive object";
    }
}

class Thrower : public Behaviour {
public:
    int updates = 0;
    void Update() override {
        // Counted before the throw, so the test can tell that Update is still called in later
        // frames.
        ++updates;
        throw std::runtime_error("boom");
    }
};

TEST_F(LifecycleTest, FaultInsideAMessageIsLoggedAndEndsOnlyThatMessage) {
    auto* thrower = MakeComponent<Thrower>("Thrower");
    // This object is made after the thrower so that its Update comes later in the same pass. Its
    // three updates show that the exception does not cut the pass short.
    MakeObject("After")->AddComponent<Recorder>("after");
    RunFrames(3);
    EXPECT_EQ(thrower->updates, 3);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "after.Update"), 3);
    EXPECT_TRUE(log().Contains("Update failed: boom"));
}

}  // namespace
}  // namespace fern::platform
