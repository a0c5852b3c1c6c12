/*
 * Builds wave trackers by hand and checks the layout of their nodes, the path of the marker and
 * the times when the tracker hides. MakeTracker sets the stage's wave count, assembles the objects
 * while inactive and then activates them, at which point the panel creates its nodes. After that
 * the tests steer it only through events: a field reset moves it on a wave, settings and the item
 * bag hide it for a while, and the clearing of the last wave switches it off.
 */
#include "battle/hud/grid_layout_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/event_hub.h"
#include "core/game_events.h"
#include "core/game_state.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/render/particle_system.h"
#include "platform/sprite/tk2d_text_mesh.h"
#include "tests/support/engine_fixture.h"

namespace fern::battle {
namespace {

using platform::GameObject;

class GridLayoutPanelTest : public test::EngineTest {
protected:
    // A tracker for a stage of this many waves, wired while inactive as the battle scene does it.
    GridLayoutPanel* MakeTracker(int waves, int spacing) {
        // A fresh stage for each tracker; the panel takes its number of waves from gridCount, so
        // this must precede activation.
        core::GameState::currentStage = std::make_shared<core::StageRecord>();
        core::GameState::currentStage->gridCount = waves;
        GameObject* root = MakeObject("WaveTracker");
        // Keeps the panel asleep until its fields are set, as it reads spacing and prefabs when it
        // wakes.
        root->SetActive(false);
        root->transform()->SetPosition({0.0f, 4.0f, 1.0f});
        GameObject* node = MakeObject("WaveNode", root);
        MakeObject("Number", node)->AddComponent<platform::Tk2dTextMesh>();
        // Node and connector serve as templates, so they are inactive and don't appear beside the
        // copies made from them.
        node->SetActive(false);
        GameObject* link = MakeObject("Connector", root);
        link->SetActive(false);
        // The panel finds this parent by its name and puts the connectors under it.
        MakeObject(std::string(GridLayoutPanel::connectorsName), root);
        auto* panel = root->AddComponent<GridLayoutPanel>();
        panel->spacing = spacing;
        panel->nodePrefab = node;
        panel->connectorPrefab = link;
        panel->marker = MakeObject("Marker", root);
        panel->burst = MakeObject("Burst", root)->AddComponent<platform::ParticleSystem>();
        root->SetActive(true);
        return panel;
    }
    static float LocalX(const GridLayoutPanel& panel, std::size_t i) {
        return panel.nodes[i]->transform()->localPosition().x;
    }
};

TEST_F(GridLayoutPanelTest, OneNodePerWaveCentredAndNumberedAndNoneForASingleWave) {
    // Positions are centred on the root: x = (i - (n - 1) / 2) * spacing. With four waves the
    // first is -1.5 * 100 = -150, with three it is -100. One wave or none gives no nodes.
    const struct {
        int waves;
        std::vector<float> xs;
    } cases[] = {{4, {-150.0f, -50.0f, 50.0f, 150.0f}}, {3, {-100.0f, 0.0f, 100.0f}}, {1, {}}, {0, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.waves);
        GridLayoutPanel* panel = MakeTracker(c.waves, 100);
        ASSERT_EQ(panel->nodes.size(), c.xs.size());
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            EXPECT_FLOAT_EQ(LocalX(*panel, i), c.xs[i]);
            EXPECT_FLOAT_EQ(panel->nodes[i]->transform()->position().y, 4.0f);
            EXPECT_EQ(panel->nodes[i]->GetComponentInChildren<platform::Tk2dTextMesh>()->text(),
                      std::to_string(i + 1));
        }
        const auto links =
            static_cast<std::size_t>(panel->transform()->Find(GridLayoutPanel::connectorsName)->childCount());
        // One connector between each pair of neighbours. The empty case is split off because
        // size() is unsigned and 0 - 1 would wrap to a huge number.
        EXPECT_EQ(links, c.xs.empty() ? 0u : c.xs.size() - 1);
        platform::Destroy(panel->gameObject());
        // The step lets the destruction finish before the next case builds a tracker with the same
        // names.
        Step();
    }
}

TEST_F(GridLayoutPanelTest, TheMarkerMovesOnEachWaveStopsOnTheLastAndTheTrackerGoesAfterTheClear) {
    GridLayoutPanel* panel = MakeTracker(3, 100);
    EXPECT_FLOAT_EQ(panel->marker->transform()->localPosition().x, -100.0f);
    for (int wave = 1; wave <= 3; ++wave) {
        SCOPED_TRACE(wave);
        core::GameEvents::RaiseFieldReset();
        RunSeconds(1.0f, 0.125f);
        // Three resets on three nodes: the index goes 1, 2 and then stays at 2, because there is
        // no node after the last.
        const int at = std::min(wave, 2);
        EXPECT_EQ(panel->index, at);
        // The node just left is switched off. On the third reset this is node 1 again, so the last
        // node isn't lost.
        EXPECT_FALSE(panel->nodes[static_cast<std::size_t>(at - 1)]->activeSelf());
        EXPECT_NEAR(panel->marker->transform()->position().x,
                    panel->nodes[static_cast<std::size_t>(at)]->transform()->position().x, 1e-3f);
    }
    EXPECT_TRUE(panel->nodes[2]->activeSelf());

    // Settings and bag hide the tracker by scale alone. The object stays active, so it can still
    // react to the closing event and return to full size.
    core::EventHub::RaiseSettingsToggled(true);
    EXPECT_EQ(panel->transform()->localScale(), platform::Vector3::zero());
    core::EventHub::RaiseSettingsToggled(false);
    core::GameEvents::RaiseItemBagToggled(true);
    EXPECT_EQ(panel->transform()->localScale(), platform::Vector3::zero());
    core::GameEvents::RaiseItemBagToggled(false);
    EXPECT_EQ(panel->transform()->localScale(), platform::Vector3::one());

    // The earlier clear step must leave the tracker alone; only AllWavesCleared deactivates it.
    core::GameEvents::RaiseStageClearStep(core::ClearStep::VictoryPose);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    core::GameEvents::RaiseStageClearStep(core::ClearStep::AllWavesCleared);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
}  // namespace fern::battle
