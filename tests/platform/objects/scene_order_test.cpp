/*
 * Checks that the lists the engine updates piecemeal stay equal to what a fresh walk of the scene
 * gives. One helper compares the scene order, the three frame passes' lists and two lookups by
 * type with a rebuilt order. It runs after each step of a scripted run of changes and of a long
 * random one. The last test does the same for tags, against a scan of the engine's objects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/objects/engine.h"
#include "platform/objects/ref.h"
#include "tests/support/engine_fixture.h"

// The scene order, the frame passes' lists and the lists by type are kept up as the scene changes; after
// every change they read as a walk of the whole scene would.
namespace fern::platform {
namespace {

// Overrides no frame message, so it shows up in lookups by type but in no pass's list.
class OrderMarker : public Behaviour {};
// Derives from the marker so that a lookup for the base type has to find it as well.
class OrderTicker : public OrderMarker {
public:
    void Update() override {}
};
class OrderLaggard : public Behaviour {
public:
    // Mirrors the given-up message on the test's side, so the expected LateUpdate list can be
    // worked out without asking the engine.
    bool quiet = false;
    void LateUpdate() override {}
    void FixedUpdate() override {}
    void Quiet() {
        quiet = true;
        SkipFrameMessages(kLateUpdateBit);
    }
};

// Picks matches by dynamic_cast, so derived types count, and keeps the order of the input.
template <class T>
std::vector<T*> AllOfType(const std::vector<Component*>& order) {
    std::vector<T*> found;
    for (Component* component : order)
        if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    return found;
}

// A vector of T* does not convert to a vector of Behaviour*, though each pointer does, so the
// elements are copied over one by one.
template <class T>
std::vector<Behaviour*> AsOrderBehaviours(const std::vector<T*>& items) {
    return std::vector<Behaviour*>(items.begin(), items.end());
}

class SceneOrderTest : public test::EngineTest {
protected:
    // Every expected list is filtered from the one rebuilt order, so a mismatch points at the list
    // that was kept up. A new behaviour with a frame message of its own would have to be added to
    // these filters.
    void ExpectOrderAsRebuilt() {
        const std::vector<Component*> rebuilt = engine().RebuiltSceneOrder();
        EXPECT_EQ(engine().SceneOrder(), rebuilt);
        EXPECT_EQ(engine().MessageOrder(kUpdateBit), AsOrderBehaviours(AllOfType<OrderTicker>(rebuilt)));
        std::vector<OrderLaggard*> late = AllOfType<OrderLaggard>(rebuilt);
        // Quiet ones leave the LateUpdate list only; the FixedUpdate check below still expects
        // them.
        std::erase_if(late, [](const OrderLaggard* laggard) { return laggard->quiet; });
        EXPECT_EQ(engine().MessageOrder(kLateUpdateBit), AsOrderBehaviours(late));
        EXPECT_EQ(engine().MessageOrder(kFixedUpdateBit),
                  AsOrderBehaviours(AllOfType<OrderLaggard>(rebuilt)));
        EXPECT_EQ(FindObjectsOfType<OrderMarker>(), AllOfType<OrderMarker>(rebuilt));
        EXPECT_EQ(FindObjectsOfType<Transform>(), AllOfType<Transform>(rebuilt));
    }

    // Gives each object a ticker and a laggard, so any object made here has an entry in all three
    // passes.
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        GameObject* object = MakeObject(name, parent);
        object->AddComponent<OrderTicker>();
        object->AddComponent<OrderLaggard>();
        return object;
    }
};

// One frame of mixed changes, the lists compared with a full walk after each; then the frame's teardown.
TEST_F(SceneOrderTest, MixedChangesInOneFrameKeepTheOrderOfAFullWalk) {
    // Asked for before the changes, so they are kept up rather than made afresh.
    FindObjectsOfType<OrderMarker>();
    FindObjectsOfType<Transform>();
    GameObject* a = Make("A");
    GameObject* a1 = Make("A1", a);
    GameObject* b = Make("B");
    GameObject* b1 = Make("B1", b);
    GameObject* c = Make("C");
    Step();
    // Filled by one of the changes below and indexed by later ones, so those changes cannot run
    // before it.
    std::vector<GameObject*> many;
    struct Change {
        const char* what;
        std::function<void()> change;
    };
    // The entries build on each other and must run in this order. For example, b1 becomes a root
    // before b is destroyed and so survives with its many children, while a, moved under b
    // earlier, goes down with it; a1 is taken out in time and keeps c, which sits below it.
    const std::vector<Change> changes = {
        {"a root made", [&] { Make("D"); }},
        {"a child made under an early root", [&] { Make("A2", a); }},
        {"a copy of a root with children", [&] { Instantiate(a); }},
        {"a copy placed under another object", [&] { Instantiate(b, a1->transform()); }},
        {"a root switched off", [&] { a->SetActive(false); }},
        {"an object moved under a switched-off one", [&] { c->transform()->SetParent(a1->transform()); }},
        {"a component added to a switched-off object", [&] { c->AddComponent<OrderMarker>(); }},
        {"the root switched on again", [&] { a->SetActive(true); }},
        {"a child switched off and its parent moved",
         [&] { a1->SetActive(false), a->transform()->SetParent(b->transform()); }},
        {"a child made last among its siblings", [&] { b1->transform()->SetAsLastSibling(); }},
        {"a sibling order changed", [&] { b1->transform()->SetSiblingIndex(0); }},
        {"many children put in at one place",
         [&] {
             for (int i = 0; i < 80; ++i)
                 many.push_back(Make("Many", b1));
         }},
        {"each put first in turn",
         [&] {
             // Moving each to the front in turn reverses them: the last one made ends up first.
             for (GameObject* object : many)
                 object->transform()->SetAsFirstSibling();
         }},
        {"a child made a root", [&] { b1->transform()->SetParent(nullptr); }},
        {"an object destroyed (gone at the end of the frame)", [&] { Destroy(b); }},
        {"a child moved out of the dying hierarchy", [&] { a1->transform()->SetParent(nullptr); }},
        {"a component destroyed", [&] { Destroy(many[3]->GetComponent<OrderTicker>()); }},
        {"a frame message given up", [&] { many[4]->GetComponent<OrderLaggard>()->Quiet(); }},
        {"a child switched on again", [&] { a1->SetActive(true); }},
        {"the frame's teardown", [&] { Step(); }},
    };
    // The check follows every single change, so the trace names the first change after which a
    // list went wrong.
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.change();
        ExpectOrderAsRebuilt();
    }
}

// Many random changes over a few frames, the lists compared with a full walk after each.
TEST_F(SceneOrderTest, RandomChangesKeepTheOrderOfAFullWalk) {
    FindObjectsOfType<OrderMarker>();
    // A fixed seed gives the same numbers on every run, so a failure at a given frame and step can
    // be repeated.
    std::mt19937 random(7);
    // Handles instead of pointers, because an object may also vanish along with a parent that was
    // destroyed.
    std::vector<Ref<GameObject>> objects;
    // Gives null when there are no objects or when eight draws in a row hit dead handles, so
    // callers must check the result.
    const auto pick = [&]() -> GameObject* {
        for (int tries = 0; tries < 8 && !objects.empty(); ++tries)
            if (GameObject* object = objects[random() % objects.size()].get()) return object;
        return nullptr;
    };
    for (int frame = 0; frame < 12; ++frame) {
        for (int step = 0; step < 60; ++step) {
            SCOPED_TRACE("frame " + std::to_string(frame) + ", step " + std::to_string(step));
            GameObject* one = pick();
            GameObject* other = pick();
            // Two of the eight cases make objects, while destroying has one case and then a one in
            // three chance, about 1 in 24 steps, so the scene tends to grow.
            switch (random() % 8) {
                case 0:
                case 1:
                    objects.emplace_back(Make("Made", random() % 2 ? one : nullptr));
                    break;
                case 2:
                    if (one) objects.emplace_back(Instantiate(one, other ? other->transform() : nullptr));
                    break;
                case 3:
                    if (one) one->SetActive(!one->activeSelf());
                    break;
                case 4:
                    // A move below one's own descendant would close a loop in the hierarchy, so
                    // such a pair is skipped.
                    if (one && (!other || !other->transform()->IsChildOf(one->transform())))
                        one->transform()->SetParent(other ? other->transform() : nullptr);
                    break;
                case 5:
                    // The index is 0, 1 or 2 whatever the number of siblings, so it can lie past
                    // the last one.
                    if (one) one->transform()->SetSiblingIndex(static_cast<int>(random() % 3));
                    break;
                case 6:
                    // Can hit the same object repeatedly, so lookups must list several markers on
                    // one object.
                    if (one) one->AddComponent<OrderMarker>();
                    break;
                default:
                    if (one && random() % 3 == 0) Destroy(one);
                    break;
            }
            ExpectOrderAsRebuilt();
        }
        Step();
        ExpectOrderAsRebuilt();
        // Drops handles that died in the teardown, so that the next frame's picks don't waste
        // their tries on them.
        std::erase_if(objects, [](const Ref<GameObject>& object) { return !object; });
    }
}

// Tags keep lists of their own; a lookup reads as a scan of every object (in creation order, active ones
// only) would.
TEST_F(SceneOrderTest, TagLookupsFollowRetagsCopiesAndTeardowns) {
    // The plain scan that serves as the reference: it skips templates and inactive objects and
    // reads nothing from the tag lists.
    const auto scanned = [this](std::string_view tag) {
        std::vector<GameObject*> found;
        for (const auto& object : engine().objects())
            if (object->tag() == tag && !object->isTemplate() && object->activeInHierarchy())
                found.push_back(object.get());
        return found;
    };
    GameObject* a = Make("A");
    GameObject* b = Make("B", a);
    GameObject* c = Make("C");
    struct Change {
        const char* what;
        std::function<void()> change;
    };
    // Order matters here too. After the first change "Enemy" must read A, C although C was tagged
    // first; after the retagging it reads B, C and the copy of A. Switching C off leaves B and the
    // copy, and destroying A takes its child B along, so only the copy remains.
    const std::vector<Change> changes = {
        {"tagged out of creation order", [&] { c->SetTag("Enemy"), a->SetTag("Enemy"); }},
        {"a copy keeps the tag", [&] { Instantiate(a); }},
        {"retagged", [&] { a->SetTag("Player"), b->SetTag("Enemy"); }},
        {"switched off", [&] { c->SetActive(false); }},
        {"torn down", [&] { Destroy(a), Step(); }},
        {"untagged", [&] { c->SetActive(true), c->SetTag(std::string(kUntagged)); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.change();
        // "Nobody" is never given to an object, which covers the empty list and the null result;
        // "Untagged" covers objects whose tag was never set.
        for (const char* tag : {"Enemy", "Player", "Untagged", "Nobody"}) {
            EXPECT_EQ(GameObject::FindGameObjectsWithTag(tag), scanned(tag)) << tag;
            const std::vector<GameObject*> all = scanned(tag);
            EXPECT_EQ(GameObject::FindWithTag(tag), all.empty() ? nullptr : all.front()) << tag;
        }
    }
}

}  // namespace
}  // namespace fern::platform
