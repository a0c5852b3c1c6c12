#include "app/session_log.h"

#include <gtest/gtest.h>

#include <string>

#include "core/keys.h"
#include "core/save_store.h"
#include "platform/objects/game_object.h"
#include "platform/objects/scene_manager.h"
#include "tests/support/engine_fixture.h"

namespace fern::app {
namespace {

class SessionLogTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Only the scenes' names matter here.
        platform::SceneRegistry::Register(std::string(core::Keys::homeSceneName), [] {});
        platform::SceneRegistry::Register(std::string(core::Keys::battleSceneName), [] {});
        platform::GameObject* watcher = MakeObject("Watcher");
        platform::DontDestroyOnLoad(watcher);
        watcher->AddComponent<SessionLog>();
    }

    void Enter(std::string_view scene) {
        platform::SceneManager::LoadScene(scene);
        RunFrames(2);
    }
};

// On the home scene each change is told with its difference; in a battle the coins picked up one by one are
// the battle's to tell, and what it earned comes as one line on the way home.
TEST_F(SessionLogTest, TellsHomeChangesOneByOneAndABattlesEarningsOnceBackHome) {
    core::SaveStore::ChangeCoins(100, 0);
    Enter(core::Keys::homeSceneName);
    EXPECT_FALSE(log().Contains("Coins: ")) << "the first look at the home scene only reads the balances";

    core::SaveStore::ChangeCoins(0, 40);
    core::SaveStore::ChangeGems(5, 0);
    EXPECT_TRUE(log().Contains("Coins: 60 (-40)"));
    EXPECT_TRUE(log().Contains("Gems: " + std::to_string(core::SaveStore::GetGems()) + " (+5)"));

    Enter(core::Keys::battleSceneName);
    core::SaveStore::ChangeCoins(1, 0);
    core::SaveStore::ChangeCoins(2, 0);
    EXPECT_FALSE(log().Contains("Coins: 61")) << "a pickup in the battle is not told here";
    Enter(core::Keys::homeSceneName);
    EXPECT_TRUE(log().Contains("Coins: 63 (+3)"));
    EXPECT_FALSE(log().Contains("Gems: " + std::to_string(core::SaveStore::GetGems()) + " (+0)"));
}

}  // namespace
}  // namespace fern::app
