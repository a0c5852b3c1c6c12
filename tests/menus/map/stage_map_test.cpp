#include <gtest/gtest.h>

#include <string>

#include "content/stage_map_content.h"
#include "core/event_hub.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/scene_loader.h"
#include "core/team_level.h"
#include "menus/map/position_restore.h"
#include "menus/map/stage_button.h"
#include "menus/map/stage_entry_view.h"
#include "menus/map/stage_map_node.h"
#include "platform/canvas/button.h"
#include "platform/objects/game_object.h"
#include "platform/objects/scene_manager.h"
#include "platform/objects/transform.h"
#include "platform/persistence/player_prefs.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/pointer_driver.h"

namespace fern::ui {
namespace {

using content::StageMapContent;
using platform::GameObject;
using State = StageButton::State;

constexpr float kMapTick = 0.125f;

struct MapNodeSignals {
    inline static int clicks = 0;
    static void OnClicked(platform::Vector3) { ++clicks; }
};

class StageMapTest : public test::EngineTest {
protected:
    // The cleared flags are in place before the map wakes, as a later launch finds them.
    void LoadHome() {
        platform::SceneManager::LoadScene(core::Keys::homeSceneName);
        Step(kMapTick);
        Step(kMapTick);
    }
    static void Clear(int stage, int level) {
        platform::PlayerPrefs::SetInt(core::Keys::StageRecordCleared(stage, level), 1);
    }
    static GameObject* Find(std::string_view name) { return GameObject::Find(name); }
    static StageButton* Button(int stage) {
        GameObject* object = Find("Stage" + std::to_string(stage));
        return object ? object->GetComponent<StageButton>() : nullptr;
    }
    bool Tap(std::string_view name) { return pointer.TapObject(Find(name)); }
    void ChooseLevel(int level) {
        ASSERT_TRUE(Tap("LevelChooserButton"));
        ASSERT_TRUE(Tap(StageMapContent::tabObjects[level]));
        // The chooser's backdrop takes taps until it has faded out.
        RunSeconds(0.5f, kMapTick);
    }

    test::PointerDriver pointer{[this] { Step(kMapTick); }};
};

TEST_F(StageMapTest, EachTierMarksItsOwnClearsAndAStageClearedElsewhereStaysLocked) {
    Clear(0, 0);
    Clear(1, 0);
    Clear(0, 2);
    LoadHome();
    core::TeamLevel::level = 70;
    struct Case {
        int level;
        State stage0, stage1, stage2;
    };
    const Case cases[] = {{0, State::Cleared, State::Cleared, State::Open},
                          {1, State::First, State::Locked, State::Locked},
                          {2, State::Cleared, State::Open, State::Locked},
                          {0, State::Cleared, State::Cleared, State::Open}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ChooseLevel(c.level);
        EXPECT_EQ(core::GameState::currentStage->level, c.level);
        EXPECT_EQ(Button(0)->state(), c.stage0);
        EXPECT_EQ(Button(1)->state(), c.stage1);
        EXPECT_EQ(Button(2)->state(), c.stage2);
        EXPECT_EQ(Button(2)->touchable(), c.stage2 != State::Locked);
    }
    // Every map stage has its button; daily and token stages have none.
    EXPECT_NE(Button(11), nullptr);
    EXPECT_EQ(Button(12), nullptr);
    EXPECT_EQ(Button(14), nullptr);
}

TEST_F(StageMapTest, ALockedStageIgnoresATapAndAnOpenOneOpensItsEntryView) {
    LoadHome();
    auto* view = Find(StageMapContent::entryViewObject)->GetComponent<StageEntryView>();
    EXPECT_EQ(Button(0)->state(), State::First);
    EXPECT_EQ(Button(1)->state(), State::Locked);
    Tap("Stage1");
    RunSeconds(0.5f, kMapTick);
    EXPECT_FALSE(view->open());
    Tap("Stage0");
    RunSeconds(0.5f, kMapTick);
    ASSERT_TRUE(view->open());
    EXPECT_EQ(core::GameState::stageIndex, 0);
    EXPECT_EQ(core::GameState::currentStage, Button(0)->record);
    EXPECT_EQ(view->nameText->text(), "Meadow Gate");
    ASSERT_TRUE(Tap(StageMapContent::startStageObject));
    EXPECT_EQ(core::SceneLoader::targetScene, core::Keys::battleSceneName);
}

TEST_F(StageMapTest, TeamLevelOpensTheTierTabsAt20And45And70) {
    LoadHome();
    struct Case {
        int teamLevel;
        bool tab1, tab2, tab3;
    };
    const Case cases[] = {
        {44, true, false, false}, {45, true, true, false}, {70, true, true, true}, {19, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.teamLevel);
        core::TeamLevel::level = c.teamLevel;
        ASSERT_TRUE(Tap("LevelChooserButton"));
        const bool open[] = {c.tab1, c.tab2, c.tab3};
        for (int tab = 1; tab <= 3; ++tab) {
            GameObject* object = Find(StageMapContent::tabObjects[tab]);
            ASSERT_NE(object, nullptr);
            EXPECT_EQ(object->GetComponent<platform::Button>()->enabled(), open[tab - 1]) << tab;
            EXPECT_EQ(object->transform()->Find("Lock")->gameObject()->activeSelf(), !open[tab - 1]) << tab;
        }
        ASSERT_TRUE(Tap(StageMapContent::closeChooserObject));
        RunSeconds(0.5f, kMapTick);
    }
}

TEST_F(StageMapTest, ATreasureNodeIsCollectedOncePerStageAndTier) {
    Clear(0, 0);
    Clear(0, 1);
    LoadHome();
    core::TeamLevel::level = 70;
    MapNodeSignals::clicks = 0;
    core::EventHub::MapNodeClicked.Add(&MapNodeSignals::OnClicked);
    const std::string node = StageMapNode::NameFor(0);
    auto* treasure = Find(node)->GetComponent<StageMapNode>();
    // Stage 1 is not cleared: its node cannot be collected yet.
    Tap(StageMapNode::NameFor(1));
    EXPECT_EQ(MapNodeSignals::clicks, 0);
    for (int level : {0, 1}) {
        SCOPED_TRACE(level);
        ChooseLevel(level);
        EXPECT_FALSE(treasure->visited());
        Tap(node);
        Tap(node);
        EXPECT_TRUE(treasure->visited());
        EXPECT_EQ(platform::PlayerPrefs::GetInt(core::Keys::MapNodeVisited(node, level)), 1);
    }
    EXPECT_EQ(MapNodeSignals::clicks, 2);
    ChooseLevel(0);
    EXPECT_TRUE(treasure->visited());
}

TEST_F(StageMapTest, ButtonsAtTheSixteenUnitEdgeAreCulled) {
    LoadHome();
    StageButton* button = Button(0);
    const float y = button->transform()->position().y;
    const struct {
        float x;
        bool shown;
    } cases[] = {{15.9f, true}, {16.0f, false}, {-15.9f, true}, {-16.0f, false}, {0.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        button->transform()->SetPosition({c.x, y, 0.0f});
        Step(kMapTick);
        EXPECT_EQ(button->shown(), c.shown);
        EXPECT_EQ(button->sprite->enabled(), c.shown);
        EXPECT_EQ(button->label->gameObject()->activeSelf(), c.shown);
    }
}

TEST_F(StageMapTest, AButtonNameWithoutANumberIsStageZeroWithALogLine) {
    const struct {
        std::string_view name;
        int number;
    } cases[] = {{"Stage7", 7}, {"Stage11", 11}, {"Stage", 0},           {"Stagex1", 0},
                 {"St", 0},     {"Stage-3", 0},  {"Stage99999999999", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StageButton::NumberFromName(c.name), c.number);
    }
    EXPECT_TRUE(log().Contains("'Stagex1' holds no stage number"));
}

}  // namespace
}  // namespace fern::ui
