/*
 * Plays the stage map of the real home scene through taps and drags, and checks buttons, tiers,
 * treasure nodes, gates, scrolling and gifts. Progress is written to the stores first, LoadHome
 * then builds the map from it, and a pointer driver taps objects by name while frames run.
 * ChooseLevel changes the tier through the chooser, and buttons, icons and nodes then show that
 * tier's own records. Objects belong to the loaded scene, so after another LoadHome they are
 * looked up again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "content/home_layout.h"
#include "content/reward_panel_content.h"
#include "content/stage_map_content.h"
#include "core/event_hub.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/save_store.h"
#include "core/scene_loader.h"
#include "core/stage_mode.h"
#include "core/team_level.h"
#include "menus/map/gift_claim_button.h"
#include "menus/map/map_drag_scroll.h"
#include "menus/map/position_restore.h"
#include "menus/map/stage_button.h"
#include "menus/map/stage_entry_view.h"
#include "menus/map/stage_map_node.h"
#include "menus/map/stage_mode_icon.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/objects/game_object.h"
#include "platform/objects/scene_manager.h"
#include "platform/objects/transform.h"
#include "platform/persistence/player_prefs.h"
#include "platform/render/camera.h"
#include "platform/tween/tweens.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/pointer_driver.h"

namespace fern::ui {
namespace {

using content::StageMapContent;
using platform::GameObject;
using State = StageButton::State;

// An eighth of a second, exact in binary, so sums of ticks carry no rounding error: 0.5 seconds is
// four frames.
constexpr float kMapTick = 0.125f;

// Counts the clicks that nodes report. The count is static because the event takes a plain
// function, so a test sets it to 0 before listening.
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
    // Writes the flag for one stage in one tier, and nothing else: progress and the other tiers
    // stay as they were.
    static void Clear(int stage, int level) {
        platform::PlayerPrefs::SetInt(core::Keys::StageRecordCleared(stage, level), 1);
    }
    static GameObject* Find(std::string_view name) { return GameObject::Find(name); }
    // Gives null when the map has no such stage, which the test of stages 12 and 14 relies on.
    static StageButton* Button(int stage) {
        GameObject* object = Find("Stage" + std::to_string(stage));
        return object ? object->GetComponent<StageButton>() : nullptr;
    }
    bool Tap(std::string_view name) { return pointer.TapObject(Find(name)); }
    // A locked tab cannot be chosen, so tests raise the team level before they ask for a tier
    // above 0. A failed ASSERT leaves only this helper; the calling test goes on.
    void ChooseLevel(int level) {
        ASSERT_TRUE(Tap("LevelChooserButton"));
        ASSERT_TRUE(Tap(StageMapContent::tabObjects[level]));
        // The chooser's backdrop takes taps until it has faded out.
        RunSeconds(0.5f, kMapTick);
    }

    // The least and greatest x scale an object takes over some seconds.
    std::pair<float, float> ScaleSpan(GameObject* object, float seconds) {
        // The start values lie outside the scales expected here, so the first sample replaces
        // both.
        float least = 100.0f;
        float most = 0.0f;
        // Three seconds at this tick make 24 samples. The turning points can fall between two of
        // them, which is why callers compare with a small tolerance.
        for (float t = 0.0f; t < seconds; t += kMapTick) {
            Step(kMapTick);
            least = std::min(least, object->transform()->localScale().x);
            most = std::max(most, object->transform()->localScale().x);
        }
        return {least, most};
    }
    static platform::Vector2 ScreenOf(platform::Vector3 world) {
        const platform::Vector3 screen = platform::Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // The local x of the map itself, which is the value that dragging changes.
    static float MapX() { return Find(content::HomeLayout::stageMapObject)->transform()->localPosition().x; }

    // The driver runs its frames through this callback, so taps and drags move time on by the same
    // tick as the rest of the test.
    test::PointerDriver pointer{[this] { Step(kMapTick); }};
};

TEST_F(StageMapTest, EachTierMarksItsOwnClearsAndAStageClearedElsewhereStaysLocked) {
    Clear(0, 0);
    Clear(1, 0);
    Clear(0, 2);
    LoadHome();
    // High enough for all the tier tabs, so the cases below can choose freely.
    core::TeamLevel::level = 70;
    struct Case {
        int level;
        State stage0, stage1, stage2;
    };
    // The stage after the last cleared one is open: with 0 and 1 cleared in tier 0 that is stage
    // 2. Tier 1 has no clears, so its stage 0 is the first one and the rest stay locked, whatever
    // tier 0 holds. The last row returns to tier 0 to show that the visits to the others changed
    // nothing.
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
    // The result of the tap is left unchecked; what counts is that no entry view has opened once
    // there was time for it.
    Tap("Stage1");
    RunSeconds(0.5f, kMapTick);
    EXPECT_FALSE(view->open());
    Tap("Stage0");
    RunSeconds(0.5f, kMapTick);
    ASSERT_TRUE(view->open());
    EXPECT_EQ(core::GameState::stageIndex, 0);
    // Both must be the very record of the button that was tapped, not just an equal index.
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
    // 44 and 45 stand on either side of the second tab's limit. The row with 19 comes last on
    // purpose: after 70 has opened everything, all three tabs must lock again.
    const Case cases[] = {
        {44, true, false, false}, {45, true, true, false}, {70, true, true, true}, {19, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.teamLevel);
        core::TeamLevel::level = c.teamLevel;
        // The chooser is opened anew in each case, so its tabs are judged with the team level just
        // set.
        ASSERT_TRUE(Tap("LevelChooserButton"));
        const bool open[] = {c.tab1, c.tab2, c.tab3};
        // Tab 0 has no condition and is left out, so the entry for a tab in open is at tab - 1.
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
    // The name is also part of the key under which the visit is stored, together with the tier.
    const std::string node = StageMapNode::NameFor(0);
    auto* treasure = Find(node)->GetComponent<StageMapNode>();
    // Stage 1 is not cleared: its node cannot be collected yet.
    Tap(StageMapNode::NameFor(1));
    EXPECT_EQ(MapNodeSignals::clicks, 0);
    for (int level : {0, 1}) {
        SCOPED_TRACE(level);
        ChooseLevel(level);
        // In tier 1 this shows that collecting the node in tier 0 has not used it up there.
        EXPECT_FALSE(treasure->visited());
        Tap(node);
        // The second tap must do nothing. Two tiers with two taps each give 2 clicks in the end,
        // not 4.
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
    // The limit itself is already outside: 15.9 is shown and 16.0 is not, and the same holds on
    // the left. The last case moves the button back to the middle, where it has to reappear after
    // being culled.
    const struct {
        float x;
        bool shown;
    } cases[] = {{15.9f, true}, {16.0f, false}, {-15.9f, true}, {-16.0f, false}, {0.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        button->transform()->SetPosition({c.x, y, 0.0f});
        Step(kMapTick);
        EXPECT_EQ(button->shown(), c.shown);
        // The button object itself stays active while its sprite and label go, so it can still
        // notice that it has come back.
        EXPECT_EQ(button->sprite->enabled(), c.shown);
        EXPECT_EQ(button->label->gameObject()->activeSelf(), c.shown);
    }
}

TEST_F(StageMapTest, AButtonNameWithoutANumberIsStageZeroWithALogLine) {
    // The digits must follow "Stage" directly: "Stagex1" is 0 although it ends in a digit. A minus
    // sign is not accepted, a name shorter than the prefix is 0, and so is a number too large for
    // an int.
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

TEST_F(StageMapTest, ClearedIconsAndTreasureMarkersPulseAndFollowTheTier) {
    Clear(0, 0);
    LoadHome();
    core::TeamLevel::level = 70;
    // Stage 0 is cleared and stage 1 is not, so the two icons show both looks side by side: full
    // white with a marker, and half transparent without one.
    auto* icon = Find(std::string(StageMapContent::iconPrefix) + "0")->GetComponent<StageModeIcon>();
    auto* lockedIcon = Find(std::string(StageMapContent::iconPrefix) + "1")->GetComponent<StageModeIcon>();
    auto* node = Find(StageMapNode::NameFor(0))->GetComponent<StageMapNode>();
    ASSERT_TRUE(icon->marker->activeSelf());
    ASSERT_TRUE(node->marker->activeSelf());
    EXPECT_TRUE(icon->touchable());
    EXPECT_EQ(icon->image->color(), platform::Color::white());
    EXPECT_FALSE(lockedIcon->touchable());
    EXPECT_FALSE(lockedIcon->marker->activeSelf());
    EXPECT_EQ(lockedIcon->image->color().a, 0.5f);
    // Back and forth for ever: the icon's marker between 1.2 and 1.5, the node's between 1 and 1.3.
    const auto iconSpan = ScaleSpan(icon->marker.get(), 3.0f);
    EXPECT_NEAR(iconSpan.first, 1.2f, 0.02f);
    EXPECT_NEAR(iconSpan.second, 1.5f, 0.02f);
    const auto nodeSpan = ScaleSpan(node->marker.get(), 3.0f);
    EXPECT_NEAR(nodeSpan.first, 1.0f, 0.02f);
    EXPECT_NEAR(nodeSpan.second, 1.3f, 0.02f);

    // Nothing is cleared in tier 1, so the same icon has to lose its marker, its touch and its
    // full colour.
    ChooseLevel(1);
    EXPECT_FALSE(icon->marker->activeSelf());
    EXPECT_FALSE(platform::Tweens::IsTweening(icon->marker->transform())) << "no pulse left out of sight";
    EXPECT_FALSE(icon->touchable());
    EXPECT_EQ(icon->image->color().a, 0.5f);
    ChooseLevel(0);
    ASSERT_TRUE(icon->marker->activeSelf());
    // Measured again, since a pulse that started from wherever the old one stopped would swing
    // between other limits.
    const auto again = ScaleSpan(icon->marker.get(), 3.0f);
    EXPECT_NEAR(again.first, 1.2f, 0.02f);
    EXPECT_NEAR(again.second, 1.5f, 0.02f);
}

TEST_F(StageMapTest, TheTierPicturesFollowTheChooserAndTheShadeTheEntryView) {
    LoadHome();
    core::TeamLevel::level = 70;
    platform::Transform* map = Find(content::HomeLayout::stageMapObject)->transform();
    const auto shown = [map](int tier) {
        return map->Find("TierBanner" + std::to_string(tier))->gameObject()->activeSelf();
    };
    for (int level : {0, 2, 3, 0}) {
        SCOPED_TRACE(level);
        // The map starts in tier 0, so the first pass needs no choice. The last 0 comes after tier
        // 3 and does go through the chooser.
        if (level != 0 || !shown(0)) ChooseLevel(level);
        for (int tier = 0; tier < 4; ++tier)
            EXPECT_EQ(shown(tier), tier == level) << tier;
    }
    // Reached through its parent, because a search by name does not find inactive objects and the
    // shade starts hidden.
    GameObject* shade =
        Find(StageMapContent::selectOverlayObject)->transform()->Find("MapShade")->gameObject();
    EXPECT_FALSE(shade->activeSelf());
    ASSERT_TRUE(Tap("Stage0"));
    // The shade is there as soon as the tap returns. The wait after it is for the entry view,
    // whose close button is tapped next.
    EXPECT_TRUE(shade->activeSelf());
    RunSeconds(0.5f, kMapTick);
    ASSERT_TRUE(Tap(StageMapContent::closeEntryObject));
    EXPECT_FALSE(shade->activeSelf());
}

// A new game's first pointer stays on stage 0 until it is cleared; the castle stays locked until stage 8 is.
TEST_F(StageMapTest, TheMapsGatesFollowTheStoredProgress) {
    LoadHome();
    // A search by name finds active objects only, so these checks ask whether an object is
    // showing, not whether it exists.
    EXPECT_TRUE(Find("FirstStagePointer"));
    EXPECT_FALSE(Find("FarShore"));
    EXPECT_TRUE(Find("CastleLock"));
    EXPECT_FALSE(Find("CastleFlag"));
    // The cleared flag and the progress number are stored separately, and the gates draw on both,
    // so both are set.
    core::SaveStore::MarkStageCleared(0);
    core::GameState::SetProgress(9);
    // The scene is loaded again so that its gates judge the new progress from their start.
    LoadHome();
    EXPECT_FALSE(Find("FirstStagePointer"));
    EXPECT_TRUE(Find("FarShore"));
    EXPECT_FALSE(Find("CastleLock"));
    EXPECT_TRUE(Find("CastleFlag"));
}

TEST_F(StageMapTest, AFingerDragsTheMapWithinItsLimitsAndTheMapComesBackThereAfterABattle) {
    Clear(0, 0);
    Clear(1, 0);
    LoadHome();
    EXPECT_EQ(MapX(), 0.0f);
    // Below the buttons, on the strip behind them.
    const platform::Vector2 press = ScreenOf({0.0f, -2.8f, 0.0f});
    // The view is 10 world units high, so this is the length of one pixel. On a screen 640 pixels
    // high, 320 pixels would be 5 units.
    const float unitsPerPixel = 10.0f / static_cast<float>(platform::Camera::main()->pixelHeight());
    pointer.Press(press);
    // Eight steps, so the drag is made of several moves that have to add up to the full distance.
    pointer.DragTo({press.x - 320.0f, press.y}, 8);
    EXPECT_NEAR(MapX(), -320.0f * unitsPerPixel, 1e-3f);
    pointer.Release();
    const float dragged = MapX();
    // A press on a button is the button's: the map stays.
    ASSERT_TRUE(Tap("Stage2"));
    // Compared exactly: even a slight shift from the tap would count as a drag.
    EXPECT_EQ(MapX(), dragged);
    RunSeconds(0.5f, kMapTick);
    ASSERT_TRUE(Tap(StageMapContent::closeEntryObject));
    RunSeconds(0.5f, kMapTick);

    // Far past either end, the map stops at its limits.
    const auto* scroll = Find(StageMapContent::dragAreaObject)->GetComponent<MapDragScroll>();
    for (float travel : {-100000.0f, 100000.0f}) {
        SCOPED_TRACE(travel);
        pointer.Press(press);
        pointer.DragTo({press.x + travel, press.y}, 4);
        pointer.Release();
        // A drag to the left ends at the lower limit and one to the right at the upper, exactly
        // and without running over.
        EXPECT_EQ(MapX(), travel < 0.0f ? scroll->minX : scroll->maxX);
    }
    // The loop ended with a drag to the right, so the map now rests at maxX, and the expected
    // place is counted from there.
    pointer.Press(press);
    pointer.DragTo({press.x - 320.0f, press.y}, 8);
    pointer.Release();
    EXPECT_NEAR(MapX(), scroll->maxX - 320.0f * unitsPerPixel, 1e-3f);
    const float left = MapX();
    ASSERT_TRUE(Tap("Stage2"));
    RunSeconds(0.5f, kMapTick);
    ASSERT_TRUE(Tap(StageMapContent::startStageObject));
    // The home scene is built anew after the start of the stage, so the position must have been
    // kept outside the scene.
    LoadHome();
    EXPECT_EQ(MapX(), left);
}

// The reward panel's gift opens with the Gems bought with money; a tap on it before then claims nothing.
TEST_F(StageMapTest, AGiftOnTheRewardPanelIsClaimedOnceItsGemsAreBoughtAndOnlyOnce) {
    const std::string claim = content::RewardPanelContent::GiftClaimObject("GemBuyerGift");
    // The reload closes the panel along with the scene, so it is opened again after each LoadHome.
    // The wait lets it finish opening before its gift is tapped.
    const auto openPanel = [this] {
        ASSERT_TRUE(Tap(content::RewardPanelContent::openerObject));
        RunSeconds(0.5f, kMapTick);
    };
    LoadHome();
    openPanel();
    auto* gift = Find("GemBuyerGift")->GetComponent<GiftClaimButton>();
    EXPECT_EQ(gift->progressText->text(), "0/100");
    // The balance before any claim. Later checks count from it, so the amount a new game starts
    // with does not matter.
    const int gems = core::SaveStore::GetGems();
    Tap(claim);
    EXPECT_EQ(core::SaveStore::GetGems(), gems);
    EXPECT_FALSE(gift->claimed());

    // 250 is more than the 100 needed, so the text and the bar must stop at full instead of
    // showing 250/100. These Gems count as bought but do not enter the balance: after the claim it
    // has grown by the gift's 50 alone.
    core::SaveStore::AddPurchasedGems(250);
    LoadHome();
    openPanel();
    // The earlier pointer belonged to the scene that was just replaced, so the gift is looked up
    // again.
    gift = Find("GemBuyerGift")->GetComponent<GiftClaimButton>();
    EXPECT_EQ(gift->progressText->text(), "100/100");
    EXPECT_EQ(gift->fill->fillAmount(), 1.0f);
    ASSERT_TRUE(Tap(claim));
    EXPECT_EQ(core::SaveStore::GetGems(), gems + 50);
    EXPECT_TRUE(gift->claimed());
    EXPECT_FALSE(Find(claim));
    LoadHome();
    openPanel();
    // The claim has to be stored, not just shown: after another load the button stays away and the
    // balance is unchanged.
    EXPECT_FALSE(Find(claim));
    EXPECT_EQ(core::SaveStore::GetGems(), gems + 50);
}

}  // namespace
}  // namespace fern::ui
