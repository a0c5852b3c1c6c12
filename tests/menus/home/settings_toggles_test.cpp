/*
 * Loads a scene with SettingsToggles again and again, as repeated launches would, and checks on
 * which starts the prompt panel stays and that the button asks for the review page.
 */
#include "menus/home/settings_toggles.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/objects/scene_manager.h"
#include "platform/services/native_services.h"
#include "tests/support/engine_fixture.h"

namespace fern::ui {
namespace {

class SettingsTogglesTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::SceneRegistry::Register("PromptScene", [] {
            platform::GameObject* owner = platform::GameObject::Create("Prompt");
            // The owner stays inactive until its fields are filled, so the component does not wake
            // with an empty panel or button.
            owner->SetActive(false);
            auto* prompt = owner->AddComponent<SettingsToggles>();
            prompt->promptPanel = platform::GameObject::Create("PromptPanel");
            prompt->reviewButton = platform::GameObject::Create("Review")->AddComponent<platform::Button>();
            owner->SetActive(true);
        });
    }

    // Find passes over inactive objects, so a result means that the panel was left showing after
    // this start.
    bool StartScene() {
        platform::SceneManager::LoadScene("PromptScene");
        Step();
        return platform::GameObject::Find("PromptPanel") != nullptr;
    }
};

TEST_F(SettingsTogglesTest, AFreshInstallPromptsOnStartsTwentySixtyAndOneHundredTwenty) {
    std::vector<int> prompted;
    // The count of starts has to survive the scene loads. Running on to 130 also shows that no
    // prompt follows directly after the one at 120.
    for (int start = 1; start <= 130; ++start)
        if (StartScene()) prompted.push_back(start);
    EXPECT_EQ(prompted, (std::vector<int>{20, 60, 120}));
}

TEST_F(SettingsTogglesTest, TheButtonsItBindsItselfOpenTheReviewPage) {
    StartScene();
    platform::GameObject::Find("Review")->GetComponent<platform::Button>()->onClick.Invoke();
    ASSERT_FALSE(platform::NativeServices::requests().empty());
    EXPECT_EQ(platform::NativeServices::requests().back().kind,
              platform::NativeServices::RequestKind::ReviewPage);
    EXPECT_TRUE(log().Contains("Review page"));
}

}  // namespace
}  // namespace fern::ui
