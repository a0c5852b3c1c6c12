/*
 * Checks that the loading scene shows for about a second and then gives way to the scene requested
 * through SceneLoader. Small builder functions registered with SceneRegistry stand in for both
 * scenes, and time advances only in fixed steps. Opened without a request, the loading scene must
 * stay and log that fact.
 */
#include "core/loading_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/keys.h"
#include "core/scene_loader.h"
#include "platform/objects/scene_manager.h"
#include "platform/time/time.h"
#include "tests/support/engine_fixture.h"

namespace fern::core {
namespace {

using platform::SceneManager;

// The scene builder takes no arguments, so each test passes the number of hints through this
// variable before it loads the scene.
int hintCount = 0;

void BuildLoadingWithHints() {
    platform::GameObject* object = platform::GameObject::Create("Loading");
    auto* screen = object->AddComponent<LoadingScreen>();
    for (int i = 0; i < hintCount; ++i) {
        platform::GameObject* hint = platform::GameObject::Create("Hint" + std::to_string(i));
        // Hints start inactive, so finding one active later proves that the screen switched it on.
        hint->SetActive(false);
        screen->hints.emplace_back(hint);
    }
}

void BuildTarget() {
    platform::GameObject::Create("Target");
}

class LoadingScreenTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::SceneRegistry::Register(std::string(Keys::loadingSceneName), &BuildLoadingWithHints);
        platform::SceneRegistry::Register("TargetScene", &BuildTarget);
    }
};

TEST_F(LoadingScreenTest, WithNoHintOrOneTheTargetStillLoadsAfterASecond) {
    for (int hints : {0, 1}) {
        SCOPED_TRACE(hints);
        hintCount = hints;
        SceneLoader::Load("TargetScene");
        Step(0.125f);
        ASSERT_EQ(SceneManager::GetActiveSceneName(), Keys::loadingSceneName);
        const float loadedAt = platform::Time::time();
        if (hints == 1) {
            EXPECT_TRUE(platform::FindObjectOfType<LoadingScreen>()->hints[0]->activeSelf());
        }

        // Seven steps of 0.125 stay just under the full second. The step is an exact binary
        // fraction, so the sums carry no rounding error.
        RunSeconds(0.875f, 0.125f);
        EXPECT_EQ(SceneManager::GetActiveSceneName(), Keys::loadingSceneName);
        ASSERT_TRUE(RunUntil([] { return SceneManager::GetActiveSceneName() == "TargetScene"; }, 4, 0.125f));
        EXPECT_GE(platform::Time::time() - loadedAt, 1.0f);
        EXPECT_NE(platform::GameObject::Find("Target"), nullptr);
    }
}

TEST_F(LoadingScreenTest, LoadingSceneWithNothingWaitingStaysAndSaysSo) {
    hintCount = 2;
    // Loading the scene directly bypasses SceneLoader, so no target has been named.
    SceneManager::LoadScene(Keys::loadingSceneName);
    RunSeconds(2.0f, 0.125f);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), Keys::loadingSceneName);
    EXPECT_TRUE(log().Contains("no scene is waiting"));
}

}  // namespace
}  // namespace fern::core
