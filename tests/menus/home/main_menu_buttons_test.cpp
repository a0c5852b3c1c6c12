#include "menus/home/main_menu_buttons.h"

#include <gtest/gtest.h>

#include "core/game_state.h"
#include "core/keys.h"
#include "platform/base/application.h"
#include "platform/objects/scene_manager.h"
#include "platform/persistence/save_files.h"
#include "platform/services/chartboost_service.h"
#include "platform/services/vungle_service.h"
#include "platform/time/time.h"
#include "tests/support/engine_fixture.h"

namespace fern::ui {
namespace {

using core::GameState;

class MainMenuButtonsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::SceneRegistry::Register(
            "BootScene", [] { platform::GameObject::Create("MainMenu")->AddComponent<MainMenuButtons>(); });
    }

    void EnterScene() {
        platform::SceneManager::LoadScene("BootScene");
        Step();
    }
};

TEST_F(MainMenuButtonsTest, BootStepSetsTheFrameRateStateServicesSpeedAndSaveFiles) {
    GameState::coinsEarned = 40;
    platform::Time::SetTimeScale(0.0f);
    EnterScene();

    EXPECT_EQ(platform::Application::targetFrameRate(), 60);
    EXPECT_EQ(GameState::coinsEarned, 0);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_TRUE(platform::VungleService::started());
    EXPECT_TRUE(platform::SaveFiles::Exists(core::Keys::gemsFile));
}

TEST_F(MainMenuButtonsTest, EnteringTheSceneAgainResetsTheStageAndSpeedButStartsTheAdsOnce) {
    EnterScene();
    GameState::waveIndex = 2;
    GameState::stageXp = 75;
    GameState::freeChestOpened = true;
    GameState::stageIndex = 4;
    GameState::xpBoost = 0.5f;
    platform::Time::SetTimeScale(2.0f);

    EnterScene();

    EXPECT_EQ(GameState::waveIndex, 0);
    EXPECT_EQ(GameState::stageXp, 0);
    EXPECT_FALSE(GameState::freeChestOpened);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    // The chosen stage and a granted boost outlive the scene change.
    EXPECT_EQ(GameState::stageIndex, 4);
    EXPECT_EQ(GameState::xpBoost, 0.5f);
    EXPECT_EQ(platform::ChartboostService::requests().size(), 1u);
}

}  // namespace
}  // namespace fern::ui
