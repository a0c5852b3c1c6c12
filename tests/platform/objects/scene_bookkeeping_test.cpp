#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/objects/engine.h"
#include "platform/objects/scene_manager.h"
#include "tests/support/engine_fixture.h"

// The engine's bookkeeping behind lookups and bulk teardown: lists by type that follow every change of
// the scene, handles that end with the teardown, and many objects' routines and calls kept apart.
namespace fern::platform {
namespace {

class TypedMarker : public Behaviour {};
class SpecialTypedMarker : public TypedMarker {};
class Other : public Behaviour {};

std::vector<std::string> Names(const std::vector<TypedMarker*>& found) {
    std::vector<std::string> names;
    for (const TypedMarker* marker : found)
        names.push_back(marker->name());
    return names;
}

class SceneBookkeepingTest : public test::EngineTest {};

// Each change of the scene shows in the next lookup, in scene order (hierarchy order, then later roots).
TEST_F(SceneBookkeepingTest, TypeLookupsFollowEveryChangeOfTheScene) {
    GameObject* a = MakeObject("A");
    a->AddComponent<TypedMarker>();
    GameObject* b = MakeObject("B");
    b->AddComponent<SpecialTypedMarker>();
    b->AddComponent<Other>();
    GameObject* c = MakeObject("C");
    const Ref<GameObject> bHandle = b;
    ASSERT_EQ(Names(FindObjectsOfType<TypedMarker>()), (std::vector<std::string>{"A", "B"}));

    struct Change {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> expected;
    };
    const std::vector<Change> changes = {
        {"a component added", [&] { c->AddComponent<TypedMarker>(); }, {"A", "B", "C"}},
        {"a root moved under another",
         [&] { a->transform()->SetParent(c->transform(), false); },
         {"B", "C", "A"}},
        {"an object switched off", [&] { b->SetActive(false); }, {"C", "A"}},
        {"switched on again", [&] { b->SetActive(true); }, {"B", "C", "A"}},
        {"an object destroyed, at the end of the frame", [&] { Destroy(b), Step(); }, {"C", "A"}},
        {"a component destroyed", [&] { Destroy(c->GetComponent<TypedMarker>()), Step(); }, {"A"}},
        {"a child made a root again", [&] { a->transform()->SetParent(nullptr, false); }, {"A"}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.change();
        EXPECT_EQ(Names(FindObjectsOfType<TypedMarker>()), change.expected);
        EXPECT_EQ(FindObjectOfType<Other>() != nullptr, bHandle && bHandle->activeInHierarchy());
    }
}

class Ticker : public Behaviour {
public:
    std::vector<std::string>* ticks = nullptr;
    void Update() override { ticks->push_back(name()); }
};

// Copies made as new roots and objects torn down are mended into the lists instead of a new walk of the
// scene; the lookups and the Update pass read as a full walk would, also when both happen in one frame.
TEST_F(SceneBookkeepingTest, CopiesAndTeardownsKeepLookupsAndUpdatesInSceneOrder) {
    std::vector<std::string> ticks;
    const auto make = [&](const std::string& name, GameObject* parent) {
        GameObject* object = MakeObject(name, parent);
        object->AddComponent<TypedMarker>();
        object->AddComponent<Ticker>()->ticks = &ticks;
        return object;
    };
    GameObject* a = make("A", nullptr);
    make("A1", a);
    GameObject* b = make("B", nullptr);
    const auto copy = [&](const GameObject* original, const std::string& name) {
        GameObject* made = Instantiate(original);
        made->SetName(name);
        return made;
    };

    struct Change {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> expected;
    };
    GameObject* c = nullptr;
    const std::vector<Change> changes = {
        {"nothing changed", [] {}, {"A", "A1", "B"}},
        {"a copy of a root with a child", [&] { c = copy(a, "C"); }, {"A", "A1", "B", "C", "A1"}},
        {"a root destroyed", [&] { Destroy(a); }, {"B", "C", "A1"}},
        {"a copy destroyed and another made in one frame", [&] { Destroy(c), copy(b, "D"); }, {"B", "D"}},
        {"a copy made and destroyed in one frame", [&] { Destroy(copy(b, "E")); }, {"B", "D"}},
        {"a copy of a switched-off object",
         [&] { b->SetActive(false), copy(b, "F"), b->SetActive(true); },
         {"B", "D"}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.change();
        ticks.clear();
        Step();
        EXPECT_EQ(Names(FindObjectsOfType<TypedMarker>()), change.expected);
        // Copies made in this frame first tick in the next one.
        ticks.clear();
        Step();
        EXPECT_EQ(ticks, change.expected);
    }
}

// Whether an object is active in the hierarchy is remembered, and follows its parents being switched and
// its moves to other parents.
TEST_F(SceneBookkeepingTest, ActiveInTheHierarchyFollowsSwitchesAndMoves) {
    GameObject* top = MakeObject("Top");
    GameObject* middle = MakeObject("Middle", top);
    GameObject* leaf = MakeObject("Leaf", middle);
    GameObject* other = MakeObject("Other");
    ASSERT_TRUE(leaf->activeInHierarchy());
    top->SetActive(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    middle->transform()->SetParent(other->transform(), false);
    EXPECT_TRUE(leaf->activeInHierarchy());
    other->SetActive(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    leaf->transform()->SetParent(nullptr, false);
    EXPECT_TRUE(leaf->activeInHierarchy());
    EXPECT_FALSE(middle->activeInHierarchy());
    other->SetActive(true);
    EXPECT_TRUE(middle->activeInHierarchy());
}

class Watcher : public Behaviour {
public:
    Ref<GameObject> watched;
    std::vector<std::string>* seen = nullptr;
    void OnDestroy() override { seen->push_back(name() + (watched ? " sees it" : " sees it gone")); }
};

// Objects torn down earlier in the same frame are gone for every handle, as if already freed.
TEST_F(SceneBookkeepingTest, AnObjectTornDownEarlierInTheFrameIsGoneForHandles) {
    std::vector<std::string> seen;
    GameObject* first = MakeObject("First");
    auto* second = MakeComponent<Watcher>("Second");
    second->watched = first;
    second->seen = &seen;
    Destroy(first);
    Destroy(second->gameObject());
    Step();
    EXPECT_EQ(seen, std::vector<std::string>{"Second sees it gone"});
    EXPECT_EQ(GameObject::Find("First"), nullptr);
    EXPECT_EQ(engine().objectCount(), 0u);
}

class StartCounter : public Behaviour {
public:
    int* total = nullptr;
    void OnDestroy() override { ++*total; }
};

// A child destroyed on its own and with its parent in one frame is torn down once.
TEST_F(SceneBookkeepingTest, AChildDestroyedWithItsParentInOneFrameGoesOnce) {
    int total = 0;
    GameObject* parent = MakeObject("Parent");
    GameObject* child = MakeObject("Child", parent);
    parent->AddComponent<StartCounter>()->total = &total;
    child->AddComponent<StartCounter>()->total = &total;
    Destroy(parent);
    Destroy(child);
    Step();
    EXPECT_EQ(total, 2);
    EXPECT_EQ(engine().objectCount(), 0u);
}

class SiblingWatcher : public Behaviour {
public:
    std::vector<std::string>* seen = nullptr;
    Transform* moveFirst = nullptr;
    void OnDestroy() override {
        std::string names;
        for (const Transform* sibling : transform()->parent()->children())
            names += sibling->name();
        seen->push_back(name() + ":" + names);
        if (moveFirst) moveFirst->SetAsFirstSibling();
    }
};

// Children torn down one by one under a parent that stays leave its list as each goes: later messages of the
// frame see them gone, a sibling moved meanwhile keeps its place, and the list is whole again after.
TEST_F(SceneBookkeepingTest, ChildrenTornDownUnderAParentThatStaysLeaveItsListAsEachGoes) {
    std::vector<std::string> seen;
    GameObject* parent = MakeObject("P");
    std::vector<GameObject*> children;
    for (const char* name : {"A", "B", "C", "D", "E", "F"})
        children.push_back(MakeObject(name, parent));
    MakeObject("d", children[3]);
    for (int doomed : {1, 3, 4}) {
        auto* watcher = children[static_cast<std::size_t>(doomed)]->AddComponent<SiblingWatcher>();
        watcher->seen = &seen;
        if (doomed == 4) watcher->moveFirst = children[5]->transform();
        Destroy(children[static_cast<std::size_t>(doomed)]);
    }
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"B:ABCDEF", "D:ACDEF", "E:ACEF"}));
    Transform* p = parent->transform();
    ASSERT_EQ(p->childCount(), 3);
    EXPECT_EQ(p->GetChild(0)->name(), "F");
    EXPECT_EQ(children[2]->transform()->GetSiblingIndex(), 2);
    EXPECT_EQ(p->Find("C"), children[2]->transform());
    EXPECT_EQ(p->Find("D"), nullptr);
    EXPECT_EQ(engine().objectCount(), 4u);

    // With nothing read in between, the next teardown's leavers are gone once it has freed them.
    Destroy(children[0]);
    Destroy(children[2]);
    Step();
    ASSERT_EQ(p->childCount(), 1);
    EXPECT_EQ(p->GetChild(0)->name(), "F");
}

class Busy : public Behaviour {
public:
    int ticks = 0;
    int pings = 0;
    Routine Tick() {
        for (;;) {
            co_await WaitForNextFrame{};
            ++ticks;
        }
    }
    void Ping() { ++pings; }
    static void RegisterMethods(MethodTable& table) { table.Method("Ping", &Busy::Ping); }
};

// Stopping one object's routines or cancelling its calls leaves the others' alone, also when many run.
TEST_F(SceneBookkeepingTest, StoppingOneObjectsWorkLeavesTheOthersAlone) {
    std::vector<Busy*> busy;
    for (int i = 0; i < 40; ++i) {
        busy.push_back(MakeComponent<Busy>("Busy" + std::to_string(i)));
        busy.back()->StartCoroutine(busy.back()->Tick());
        busy.back()->StartCoroutine(busy.back()->Tick());
        busy.back()->InvokeRepeating("Ping", 0.0f, 1.0f / 60.0f);
    }
    Step();
    busy[7]->StopAllCoroutines();
    busy[7]->CancelInvoke();
    Destroy(busy[8]);
    RunFrames(3);
    for (std::size_t i = 0; i < busy.size(); ++i) {
        if (i == 8) continue;
        SCOPED_TRACE(i);
        const bool stopped = i == 7;
        EXPECT_EQ(busy[i]->IsInvoking("Ping"), !stopped);
        EXPECT_EQ(busy[i]->ticks > 2, !stopped);
    }
    EXPECT_EQ(engine().routines().routineCount(), 2u * 38u);
}

}  // namespace
}  // namespace fern::platform
