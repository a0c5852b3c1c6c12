/*
 * Checks scene loading, prefab copying and named assets by stepping the test engine one frame at a
 * time. The fixture registers two scenes and a prefab whose objects carry a component that writes
 * its lifecycle calls to a shared journal. Tests compare that journal with an exact list, so they
 * pin the order of calls as well as their presence. A load is only requested by the call itself
 * and takes effect in a later Step, which is why checks sit on both sides of a Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/scene_manager.h"
#include "tests/support/engine_fixture.h"

namespace fern::platform {
namespace {

// Marker's callbacks write through this pointer without a check, so it must point at the fixture's
// lines before a Marker wakes.
std::vector<std::string>* journal = nullptr;

class Marker : public Behaviour {
public:
    std::string label;
    // In the prefab this points at the child's transform, which shows whether a copy refers to its
    // own child or to the template's.
    Ref<Transform> partner;
    void Awake() override { journal->push_back(label + ".Awake"); }
    void OnDisable() override { journal->push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal->push_back(label + ".OnDestroy"); }
};

class SceneTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal = &lines;
        SceneRegistry::Register("First", [] {
            GameObject::Create("Plain")->AddComponent<Marker>()->label = "plain";
            GameObject* kept = GameObject::Create("Kept");
            kept->AddComponent<Marker>()->label = "kept";
            DontDestroyOnLoad(kept);
        });
        // The label is assigned after AddComponent returns, yet the tests expect "fresh.Awake", so
        // Awake has to run after this builder has set it.
        SceneRegistry::Register("Second", [] { GameObject::Create("Fresh")->AddComponent<Marker>()->label = "fresh"; });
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
    void TearDown() override {
        journal = nullptr;
        EngineTest::TearDown();
    }
    std::vector<std::string> lines;
};

TEST_F(SceneTest, LoadHappensNextFrameOldObjectsGoKeptOnesSurvive) {
    engine().LoadScene("First");
    Step();
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "First");
    // Drops the Awake lines of the first scene, so the comparison below sees only what the switch
    // causes.
    lines.clear();
    SceneManager::LoadScene("Second");
    EXPECT_NE(GameObject::Find("Plain"), nullptr) << "nothing changes before the next frame";
    Step();
    // The old object is disabled and destroyed before the new one wakes, and the kept object adds
    // no line at all.
    EXPECT_EQ(lines, (std::vector<std::string>{"plain.OnDisable", "plain.OnDestroy", "fresh.Awake"}));
    EXPECT_EQ(GameObject::Find("Plain"), nullptr);
    EXPECT_NE(GameObject::Find("Kept"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Second");
}

TEST_F(SceneTest, AsyncLoadCompletesAfterAtLeastOneFrame) {
    auto operation = SceneManager::LoadSceneAsync("Second");
    // The first Step leaves the operation unfinished, and the scene's object appears together with
    // isDone in the second.
    Step();
    EXPECT_FALSE(operation->isDone);
    EXPECT_EQ(GameObject::Find("Fresh"), nullptr);
    Step();
    EXPECT_TRUE(operation->isDone);
    EXPECT_NE(GameObject::Find("Fresh"), nullptr);
}

TEST_F(SceneTest, UnknownSceneOrResourceIsLoggedAndChangesNothing) {
    engine().LoadScene("First");
    Step();
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    Step();
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "First");
    EXPECT_TRUE(log().Contains("no scene named 'Nowhere'"));
    EXPECT_EQ(Resources::LoadPrefab("Nothing"), nullptr);
    EXPECT_EQ(Resources::Load<std::string>("Nothing"), nullptr);
    EXPECT_TRUE(log().Contains("no prefab named 'Nothing'"));
}

TEST_F(SceneTest, PrefabTemplateIsSharedNeverWokenAndCopiesWithInternalHandlesRemapped) {
    GameObject* pair = Resources::LoadPrefab("Pair");
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(Resources::LoadPrefab("Pair"), pair);
    EXPECT_TRUE(lines.empty()) << "a template does not wake";
    EXPECT_EQ(GameObject::Find("Pair"), nullptr) << "a template is not in the scene";
    // The edit goes to the shared template, so the copy made below wakes as "changed" and not
    // "pair".
    pair->GetComponent<Marker>()->label = "changed";

    GameObject* copy = Instantiate(pair, Vector3{1, 2, 0}, Quaternion::identity());
    EXPECT_EQ(lines, std::vector<std::string>{"changed.Awake"});
    EXPECT_EQ(copy->name(), "Pair") << "copies keep the prefab's name";
    EXPECT_EQ(copy->transform()->position(), (Vector3{1, 2, 0}));
    auto* marker = copy->GetComponent<Marker>();
    ASSERT_TRUE(marker->partner);
    EXPECT_EQ(marker->partner.get(), copy->transform()->Find("Half"));
    // Both transforms have a child called "Half", so the copy's handle must be compared with each
    // to prove that it was remapped.
    EXPECT_NE(marker->partner.get(), pair->transform()->Find("Half"));
}

TEST_F(SceneTest, TypedAssetsByName) {
    Resources::Register<std::string>("Greeting", std::make_shared<const std::string>("hello"));
    auto asset = Resources::Load<std::string>("Greeting");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(*asset, "hello");
}

}  // namespace
}  // namespace fern::platform
