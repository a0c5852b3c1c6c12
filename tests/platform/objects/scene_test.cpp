/*
 * Drives scene loads, prefab copies and named resources through an engine stepped by hand, then
 * checks the journal of lifecycle calls, the captured log and lookups by name. The fixture
 * registers builders for two scenes and one prefab, and tests add their own where they need a
 * special hierarchy. A scene request takes effect in a later frame, so tests call Step between
 * asking and looking. Where an exact journal matters, lines is cleared first, so that the
 * comparison covers one load and not the setup before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/objects/engine.h"
#include "platform/objects/resources.h"
#include "platform/objects/scene_manager.h"
#include "tests/support/message_journal.h"

namespace fern::platform {
namespace {

using test::Note;

// Journals its own lifecycle as label.Event, so one list shows the order of calls across objects.
// The label is read when the call happens, so renaming a component changes its later entries.
class Marker : public Behaviour {
public:
    explicit Marker(std::string name = "") : label(std::move(name)) {}
    std::string label;
    // In the Pair prefab this points at a child of the same hierarchy, the kind of handle a copy
    // has to redirect to its own child.
    Ref<Transform> partner;
    void Awake() override { Note(label + ".Awake"); }
    void OnDisable() override { Note(label + ".OnDisable"); }
    void OnDestroy() override { Note(label + ".OnDestroy"); }
};

class SceneTest : public test::JournalTest {
protected:
    void SetUp() override {
        JournalTest::SetUp();
        // The label is assigned after AddComponent returns, so these builders rely on Awake
        // running later than that. The expected "fresh.Awake" in the tests would be ".Awake" if it
        // ran inside AddComponent.
        SceneRegistry::Register("First", [] {
            GameObject::Create("Plain")->AddComponent<Marker>()->label = "plain";
            GameObject* kept = GameObject::Create("Kept");
            kept->AddComponent<Marker>()->label = "kept";
            DontDestroyOnLoad(kept);
        });
        SceneRegistry::Register("Second",
                                [] { GameObject::Create("Fresh")->AddComponent<Marker>()->label = "fresh"; });
        // A prefab builder must return its root, with the rest parented below it. Half is reached
        // through root when the prefab is copied.
        PrefabRegistry::Register("Pair", [] {
            GameObject* root = GameObject::Create("Pair");
            GameObject* child = GameObject::Create("Half");
            child->transform()->SetParent(root->transform());
            auto* marker = root->AddComponent<Marker>();
            marker->label = "pair";
            marker->partner = child->transform();
            return root;
        });
    }
};

TEST_F(SceneTest, LoadHappensNextFrameOldObjectsGoKeptOnesSurvive) {
    engine().LoadScene("First");
    Step();
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "First");
    // Drops the entries from loading First, such as the Awake calls, before the second load is
    // compared.
    lines.clear();
    SceneManager::LoadScene("Second");
    EXPECT_NE(GameObject::Find("Plain"), nullptr) << "nothing changes before the next frame";
    Step();
    // The old scene is torn down before the new one wakes, and the Marker on Kept adds no entry
    // because it is neither disabled, destroyed nor woken again.
    EXPECT_EQ(lines, (std::vector<std::string>{"plain.OnDisable", "plain.OnDestroy", "fresh.Awake"}));
    EXPECT_EQ(GameObject::Find("Plain"), nullptr);
    EXPECT_NE(GameObject::Find("Kept"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Second");
}

// The first Step after the request leaves the operation unfinished and the scene unbuilt, and the
// second finishes both. Code that waits on isDone can therefore count on at least one frame in
// between.
TEST_F(SceneTest, AsyncLoadCompletesAfterAtLeastOneFrame) {
    auto operation = SceneManager::LoadSceneAsync("Second");
    Step();
    EXPECT_FALSE(operation->isDone);
    EXPECT_EQ(GameObject::Find("Fresh"), nullptr);
    Step();
    EXPECT_TRUE(operation->isDone);
    EXPECT_NE(GameObject::Find("Fresh"), nullptr);
}

// Regression: a second asynchronous load asked for before the first completed left one operation never done.
TEST_F(SceneTest, EveryAsynchronousLoadCompletesAndTheLastAskedForIsLoaded) {
    struct Case {
        const char* name;
        int framesBetween;
        // Counted from the first request, not from the second.
        int framesToFirst;
    };
    // In the first case both requests precede any frame, then two frames run. In the second, one
    // frame runs, the second request arrives, and 2 - 1 = 1 more frame brings the first operation
    // to its end.
    for (const Case& c : {Case{"same frame", 0, 2}, Case{"while the first loads", 1, 2}}) {
        SCOPED_TRACE(c.name);
        // Gives each case a new engine, so the scene and operations of the previous case cannot
        // satisfy the checks. The scenes registered in SetUp have to remain available after it.
        RestartEngine();
        auto first = SceneManager::LoadSceneAsync("First");
        RunFrames(c.framesBetween);
        auto second = SceneManager::LoadSceneAsync("Second");
        RunFrames(c.framesToFirst - c.framesBetween);
        EXPECT_TRUE(first->isDone);
        // Two frames are what a lone asynchronous load takes, so the second request gets its full
        // time even if it only starts once the first is done.
        RunFrames(2);
        EXPECT_TRUE(second->isDone);
        EXPECT_FLOAT_EQ(second->progress, 1.0f);
        EXPECT_EQ(SceneManager::GetActiveSceneName(), "Second");
    }
}

TEST_F(SceneTest, TwoLoadsAskedForInOneFrameLoadTheLast) {
    SceneManager::LoadScene("First");
    SceneManager::LoadScene("Second");
    Step();
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Second");
    EXPECT_EQ(GameObject::Find("Plain"), nullptr);
    // A count of exactly one rules out Second being built once for each request.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "fresh.Awake"), 1);
}

// Asks for a scene and leaves something behind while its own scene is torn down.
class Leaver : public Marker {
public:
    // The base call comes first so that "leaver.OnDestroy" is journalled before anything the
    // leftover object writes.
    void OnDestroy() override {
        Marker::OnDestroy();
        SceneManager::LoadScene("Second");
        // The label goes through the constructor here, so it is in place however soon Awake runs.
        GameObject::Create("Leftover")->AddComponent<Marker>("leftover");
    }
};

// The first Step loads Leaving. The second tears it down for Empty, and during that teardown
// Leaver asks for Second and creates Leftover. Leftover wakes and is destroyed within the same
// load, Empty becomes active, and the third Step serves the request for Second.
TEST_F(SceneTest, WorkOfTheOldScenesTeardownGoesWithItAndALoadItAsksForIsNextFrame) {
    SceneRegistry::Register("Leaving",
                            [] { GameObject::Create("Leaver")->AddComponent<Leaver>()->label = "leaver"; });
    // A scene without objects adds nothing to the journal, so each entry compared below comes from
    // the teardown.
    SceneRegistry::Register("Empty", [] {});
    engine().LoadScene("Leaving");
    Step();
    lines.clear();
    engine().LoadScene("Empty");
    Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"leaver.OnDisable", "leaver.OnDestroy", "leftover.Awake",
                                               "leftover.OnDisable", "leftover.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("Leftover"), nullptr);
    EXPECT_TRUE(log().Contains("made while the old scene was torn down"));
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Empty");
    Step();
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Second");
}

// The keep request is made on the child, yet the flag is read from the parent. Keeping the child
// alone would either lose it with its parent or cut it out of the hierarchy.
TEST_F(SceneTest, KeepingAChildKeepsItsWholeRoot) {
    SceneRegistry::Register("Family", [] {
        GameObject* parent = GameObject::Create("Parent");
        GameObject* child = GameObject::Create("Child");
        child->transform()->SetParent(parent->transform());
        DontDestroyOnLoad(child);
    });
    engine().LoadScene("Family");
    Step();
    SceneManager::LoadScene("Second");
    Step();
    GameObject* parent = GameObject::Find("Parent");
    ASSERT_NE(parent, nullptr);
    EXPECT_TRUE(parent->keptAcrossLoads());
    EXPECT_NE(parent->transform()->Find("Child"), nullptr);
}

TEST_F(SceneTest, UnknownSceneOrResourceIsLoggedAndChangesNothing) {
    engine().LoadScene("First");
    Step();
    // The refusal is reported at once by the return value. The Step that follows shows that no
    // load was left queued to replace First later.
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    Step();
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "First");
    EXPECT_TRUE(log().Contains("no scene named 'Nowhere'"));
    EXPECT_EQ(Resources::LoadPrefab("Nothing"), nullptr);
    EXPECT_EQ(Resources::Load<std::string>("Nothing"), nullptr);
    EXPECT_TRUE(log().Contains("no prefab named 'Nothing'"));
}

// A template is built once and handed out by pointer, so a change to it shows in later copies.
// Here the label becomes "changed" before Instantiate, and the copy wakes under that label.
TEST_F(SceneTest, PrefabTemplateIsSharedNeverWokenAndCopiesWithInternalHandlesRemapped) {
    GameObject* pair = Resources::LoadPrefab("Pair");
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(Resources::LoadPrefab("Pair"), pair);
    EXPECT_TRUE(lines.empty()) << "a template does not wake";
    EXPECT_EQ(GameObject::Find("Pair"), nullptr) << "a template is not in the scene";
    pair->GetComponent<Marker>()->label = "changed";

    GameObject* copy = Instantiate(pair, Vector3{1, 2, 0}, Quaternion::identity());
    // One entry means that the copy woke and the template still did not, and that the label was
    // copied before Awake ran.
    EXPECT_EQ(lines, std::vector<std::string>{"changed.Awake"});
    EXPECT_EQ(copy->name(), "Pair") << "copies keep the prefab's name";
    EXPECT_EQ(copy->transform()->position(), (Vector3{1, 2, 0}));
    auto* marker = copy->GetComponent<Marker>();
    ASSERT_TRUE(marker->partner);
    // Each hierarchy has its own Half. A plain member copy would leave partner on the template's
    // one, which the next check excludes.
    EXPECT_EQ(marker->partner.get(), copy->transform()->Find("Half"));
    EXPECT_NE(marker->partner.get(), pair->transform()->Find("Half"));
}

// Copies its handles in the body, by assignment, as hand-written copy constructors do.
class AssigningMarker : public Behaviour {
public:
    // Declaring a copy constructor removes the implicit default one, which AddComponent without
    // arguments needs.
    AssigningMarker() = default;
    // The handles are default-constructed first and then assigned, so redirecting them has to work
    // in assignment as well as in copy construction.
    AssigningMarker(const AssigningMarker& other) : Behaviour(other) {
        partner = other.partner;
        owner = other.owner;
        outside = other.outside;
        crew = other.crew;
    }
    Ref<Transform> partner;
    Ref<GameObject> owner;
    Ref<GameObject> outside;
    // The vector copies these handles itself, so they must be redirected without the component
    // treating them one by one.
    std::vector<Ref<Transform>> crew;
};

TEST_F(SceneTest, HandlesAssignedInsideACopiedComponentPointAtTheCopysOwnObjects) {
    // Lives outside the Crew hierarchy, so it has no counterpart in a copy and the handle to it
    // must stay unchanged.
    GameObject* scenery = MakeObject("Scenery");
    PrefabRegistry::Register("Crew", [scenery] {
        GameObject* root = GameObject::Create("Crew");
        GameObject* child = GameObject::Create("Mate");
        child->transform()->SetParent(root->transform());
        auto* marker = root->AddComponent<AssigningMarker>();
        marker->partner = child->transform();
        marker->owner = root;
        marker->outside = scenery;
        marker->crew = {child->transform(), root->transform()};
        return root;
    });
    GameObject* prefab = Resources::LoadPrefab("Crew");
    GameObject* copy = Instantiate(prefab);
    auto* marker = copy->GetComponent<AssigningMarker>();
    Transform* mate = copy->transform()->Find("Mate");
    // Stops here on null, since a null partner would otherwise equal a null mate and the next
    // check would pass for nothing.
    ASSERT_NE(mate, nullptr);
    EXPECT_EQ(marker->partner.get(), mate);
    EXPECT_EQ(marker->owner.get(), copy);
    EXPECT_EQ(marker->outside.get(), scenery) << "a handle out of the template stays as it is";
    EXPECT_EQ(marker->crew, (std::vector<Ref<Transform>>{mate, copy->transform()}));
    // Redirection applies while Instantiate is copying. If it stayed active, this assignment would
    // end up at the copy's Mate instead of the template's.
    marker->partner = prefab->transform()->Find("Mate");
    EXPECT_EQ(marker->partner.get(), prefab->transform()->Find("Mate")) << "after the copy, nothing remaps";
}

// The asset is registered and loaded under the same type and name, and held as shared const data,
// so a caller can read it but not change it.
TEST_F(SceneTest, TypedAssetsByName) {
    Resources::Register<std::string>("Greeting", std::make_shared<const std::string>("hello"));
    auto asset = Resources::Load<std::string>("Greeting");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(*asset, "hello");
}

}  // namespace
}  // namespace fern::platform
