/*
 * Checks where the battle's menu buttons lead, without playing a battle. Enter chooses a stage and
 * loads the battle scene, a test invokes a button's click event directly, and ArrivesAt follows
 * the scene changes from there. No pointer is involved, so a button need not be visible or within
 * reach to be pressed.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/battle_scene.h"
#include "content/settings_panel.h"
#include "content/stage_clear_rig.h"
#include "content/stage_table.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "platform/canvas/button.h"
#include "platform/objects/game_object.h"
#include "platform/objects/scene_manager.h"
#include "platform/sprite/tk2d_ui_item.h"
#include "tests/support/engine_fixture.h"

namespace fern::content {
namespace {

using core::Keys;
using platform::GameObject;

constexpr float kBattleMenusTick = 0.125f;

class BattleMenusTest : public test::EngineTest {
protected:
    // The number must be in the stage table, since the result of Find is dereferenced at once. The
    // stage is chosen before the load.
    void Enter(int number) {
        StageTable::Enter(*StageTable::Find(number));
        platform::SceneManager::LoadScene(Keys::battleSceneName);
        Step(kBattleMenusTick);
    }
    std::string Active() const { return platform::SceneManager::GetActiveSceneName(); }
    // Through the loading scene to the target.
    bool ArrivesAt(std::string_view scene) {
        // Restart goes from the battle to the battle, so the target's name alone would already
        // match before anything happened. The loading scene has to be seen first, within 10 ticks
        // (1.25 seconds), and then the target within 40 (5 seconds).
        if (!RunUntil([&] { return Active() == Keys::loadingSceneName; }, 10, kBattleMenusTick)) return false;
        return RunUntil([&] { return Active() == scene; }, 40, kBattleMenusTick);
    }
};

TEST_F(BattleMenusTest, TheBattlesSettingsShowRestartAndHomeAndRestartReplaysTheSameStage) {
    Enter(2);
    EXPECT_TRUE(GameObject::Find(SettingsPanel::battleButtonsObject));
    EXPECT_FALSE(GameObject::Find(SettingsPanel::menuButtonsObject));
    GameObject::Find(BattleScene::pauseButtonObject)->GetComponent<platform::Button>()->onClick.Invoke();
    GameObject::Find(SettingsPanel::restartButtonObject)->GetComponent<platform::Button>()->onClick.Invoke();
    ASSERT_TRUE(ArrivesAt(Keys::battleSceneName));
    EXPECT_EQ(core::GameState::stageIndex, 2);
    // Looked up afresh, as the restart has replaced the scene that held the earlier buttons.
    GameObject::Find(SettingsPanel::homeButtonObject)->GetComponent<platform::Button>()->onClick.Invoke();
    EXPECT_TRUE(ArrivesAt(Keys::homeSceneName));
}

TEST_F(BattleMenusTest, TheResultsButtonsLeadBackToTheBattleOrHomeThroughTheLoadingScene) {
    struct Case {
        std::string_view button;
        std::string_view scene;
    };
    const Case cases[] = {{StageClearRig::playAgainButtonObject, Keys::battleSceneName},
                          {StageClearRig::homeButtonObject, Keys::homeSceneName}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Entered again for each case, because the previous button has led out of the battle it
        // was pressed in.
        Enter(1);
        GameObject* button = GameObject::Find(c.button);
        ASSERT_NE(button, nullptr);
        button->GetComponent<platform::Tk2dUIItem>()->OnClick.Invoke();
        EXPECT_TRUE(ArrivesAt(c.scene));
    }
}

}  // namespace
}  // namespace fern::content
