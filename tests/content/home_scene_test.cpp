/*
 * Loads the home scene, works it with simulated taps and key presses, and checks what is on screen
 * and which signals were raised. The fixture loads the scene and finds the menu controller before
 * a test body runs. The tests then look objects up by name, tap them through a pointer driver and
 * advance time in fixed ticks, since tabs and panels need some frames to reach their places. Where
 * a tap cannot express the case, a test calls the menu or a slider directly.
 */
#include "content/home_scene.h"

#include <gtest/gtest.h>

#include <string>

#include "content/home_layout.h"
#include "content/settings_panel.h"
#include "core/audio_hub.h"
#include "core/event_hub.h"
#include "core/keys.h"
#include "core/tutorial_hub.h"
#include "menus/heroes/hero_info_panel.h"
#include "menus/home/home_menu_controller.h"
#include "menus/home/settings_menu.h"
#include "platform/audio/audio_source.h"
#include "platform/canvas/text.h"
#include "platform/input/input.h"
#include "platform/objects/scene_manager.h"
#include "platform/render/camera.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/pointer_driver.h"
#include "widgets/tween_label.h"

namespace fern::content {
namespace {

using platform::GameObject;
using ui::HomeMenuController;

// An eighth of a second is exact in binary, so repeated ticks add up without rounding: four of
// them make the half second the tests wait for a movement.
constexpr float kHomeTick = 0.125f;

// The tabs' signals, counted.
struct HomeSceneSignals {
    // Static because the handlers are registered as plain functions and have no fixture to write
    // to. The counts therefore outlive a test and are set back to 0 by the one that reads them.
    inline static int layoutDone = 0;
    inline static int guideStep = 0;
    static void OnLayoutDone() { ++layoutDone; }
    static void OnGuideStep() { ++guideStep; }
};

class HomeSceneTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The menu belongs to the scene being loaded, so it is looked up only after the load and a
        // step. A failed assertion in SetUp keeps the test body from running, so tests may use
        // menu unchecked.
        platform::SceneManager::LoadScene(core::Keys::homeSceneName);
        Step(kHomeTick);
        menu = platform::FindObjectOfType<HomeMenuController>();
        ASSERT_NE(menu, nullptr);
    }

    GameObject* Find(std::string_view name) { return GameObject::Find(name); }
    bool Tap(std::string_view name) { return pointer.TapObject(Find(name)); }

    HomeMenuController* menu = nullptr;
    // The driver gets the fixture's own step, so a frame it runs during a tap lasts as long as the
    // frames the tests run themselves.
    test::PointerDriver pointer{[this] { Step(kHomeTick); }};
};

TEST_F(HomeSceneTest, EachTabComesToTheFrontLowersItsItemsAndGivesItsSignal) {
    HomeSceneSignals::layoutDone = 0;
    HomeSceneSignals::guideStep = 0;
    // Subscribed after the scene has loaded, so the counts start with the first tap and leave out
    // anything raised during loading.
    core::EventHub::HomeLayoutDone.Add(&HomeSceneSignals::OnLayoutDone);
    core::TutorialHub::HomeGuideStep.Add(&HomeSceneSignals::OnGuideStep);
    ui::HeroInfoPanel* info = menu->heroInfoPanel.get();
    ui::TweenLabel* label = menu->tabLabel.get();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(label, nullptr);
    // Both heights are taken before the first tap; the cases below measure from them.
    const float infoHome = info->transform()->position().y;
    const float labelHome = label->transform()->position().y;

    struct Case {
        int tab;
        int layoutSignals;
        int guideSignals;
        float infoY;
        bool labelAtZero;
    };
    // The counts are running totals, so the cases depend on their order. Tab 0 raises the layout
    // signal once and it stays at 1; tab 1 raises the guide step, taking it from 0 to 1; tab 2
    // raises neither. The info panel stands 2 units up for tabs 0 and 1 and is back at its first
    // height for tab 2.
    const Case cases[] = {
        {0, 1, 0, infoHome + 2.0f, true}, {1, 1, 1, infoHome + 2.0f, true}, {2, 1, 1, infoHome, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        ASSERT_TRUE(Tap(HomeLayout::Current().tabs[c.tab].button));
        RunSeconds(0.5f, kHomeTick);
        // All three tabs are checked after each tap, so a tab that keeps its highlight, colour or
        // front place after losing the choice fails too.
        for (int i = 0; i < 3; ++i) {
            const bool chosen = i == c.tab;
            GameObject* tab = Find(HomeLayout::Current().tabs[i].tab);
            EXPECT_EQ(tab->transform()->parent(),
                      chosen ? menu->frontContainer.get() : menu->backContainer.get());
            EXPECT_EQ(tab->transform()->Find(HomeMenuController::highlightName)->gameObject()->activeSelf(),
                      chosen);
            auto* text = Find(HomeLayout::Current().tabs[i].button)
                             ->transform()
                             ->Find("Text")
                             ->gameObject()
                             ->GetComponent<platform::Text>();
            EXPECT_EQ(text->color(), chosen ? menu->selectedColor : menu->normalColor);
            // Only the chosen tab's button has the tab's key in its name, so only it is lowered.
            EXPECT_FLOAT_EQ(Find(HomeLayout::Current().tabs[i].button)->transform()->localPosition().y,
                            chosen ? menu->loweredY : menu->normalY);
        }
        EXPECT_EQ(HomeSceneSignals::layoutDone, c.layoutSignals);
        EXPECT_EQ(HomeSceneSignals::guideStep, c.guideSignals);
        EXPECT_FLOAT_EQ(info->transform()->position().y, c.infoY);
        if (c.labelAtZero)
            EXPECT_EQ(label->transform()->localPosition(), platform::Vector3::zero());
        else
            EXPECT_FLOAT_EQ(label->transform()->position().y, labelHome);
    }
    // Ties the two heights together: were they equal, the height checks in the loop would pass
    // without anything being lowered.
    EXPECT_FLOAT_EQ(menu->loweredY, menu->normalY - 10.0f);
}

TEST_F(HomeSceneTest, ItemsWhoseNamesHoldTwoKeysAreLoweredForBoth) {
    // The name contains both "Heroes" and "Team", so either key must match it as a part of the
    // name. The object is not from the scene and has to be added to the menu's items by hand.
    GameObject* both = MakeObject("HeroesTeamBanner");
    menu->layoutItems.emplace_back(both->transform());
    for (std::string_view key : {"Heroes", "Team"}) {
        menu->LowerMatching(key);
        EXPECT_FLOAT_EQ(both->transform()->localPosition().y, menu->loweredY);
    }
    // "Map" is not in the name. The same call that lowers matching items must also raise the
    // others, or the banner would stay down from the "Team" pass.
    menu->LowerMatching("Map");
    EXPECT_FLOAT_EQ(both->transform()->localPosition().y, menu->normalY);
}

TEST_F(HomeSceneTest, TheTeamViewShowsItsOverlayThroughTheSecondCamera) {
    EXPECT_FALSE(Find(HomeLayout::overlayObject));
    ASSERT_TRUE(Tap("TeamViewButton"));
    ASSERT_NE(Find(HomeLayout::overlayObject), nullptr);
    // The camera's depth is 2 while the view is open and -1 once it is closed, so the object and
    // its camera have to change together.
    EXPECT_EQ(menu->overlayCamera->depth, 2.0f);
    EXPECT_FALSE(Find("TopBar")) << "the top bar steps aside for the team view";
    ASSERT_TRUE(Tap(HomeLayout::heroScreenToggleObject));
    EXPECT_FALSE(Find(HomeLayout::overlayObject));
    EXPECT_EQ(menu->overlayCamera->depth, -1.0f);
    EXPECT_TRUE(Find(HomeLayout::heroPanelObject)) << "closing the team view opens the hero screen";
}

TEST_F(HomeSceneTest, SettingsOpenFromTheirButtonAndCloseFromTheirsOrWithEscape) {
    GameObject* panel = Find(SettingsPanel::panelObject);
    ASSERT_NE(panel, nullptr);
    // The closed panel is still found by name; being closed shows only as a scale of 0, and open
    // as 1.
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 0.0f);
    EXPECT_TRUE(Find(SettingsPanel::menuButtonsObject));
    EXPECT_FALSE(Find(SettingsPanel::battleButtonsObject)) << "restart and home belong to the battle";
    ASSERT_TRUE(Tap(HomeLayout::settingsButtonObject));
    RunSeconds(0.5f, kHomeTick);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1.0f);
    ASSERT_TRUE(Tap(SettingsPanel::closeButtonObject));
    // Closing is checked straight after the tap, while opening above is given half a second to
    // grow to full size.
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 0.0f);

    // Escape works as a toggle: the first press opens the closed panel, the second closes it. The
    // step between press and release gives the menu a frame in which the key is down, and the
    // release makes the next press a new one.
    platform::Input::PressKey("escape");
    Step(kHomeTick);
    platform::Input::ReleaseKey("escape");
    RunSeconds(0.5f, kHomeTick);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1.0f);
    platform::Input::PressKey("escape");
    Step(kHomeTick);
    platform::Input::ReleaseKey("escape");
    Step(kHomeTick);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 0.0f);
}

// The sliders start at the scene's 0 and are set to the hub's volumes from code, which tells their
// listeners as the engine's sliders do: the effect preview sounds once as the scene starts.
TEST_F(HomeSceneTest, SyncedSlidersApplyTheVolumesAndTheEffectPreviewPlaysAtItsVolume) {
    auto* settings = platform::FindObjectOfType<ui::SettingsMenu>();
    ASSERT_NE(settings, nullptr);
    EXPECT_FLOAT_EQ(settings->musicSlider->value(), 1.0f);
    EXPECT_FLOAT_EQ(settings->effectSlider->value(), 1.0f);
    EXPECT_TRUE(settings->preview->isPlaying());

    // The two sliders get different values, 0.3 and 0.4, so a slider wired to the other's volume
    // would be noticed.
    settings->effectSlider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(core::AudioHub::sfxVolume, 0.3f);
    EXPECT_FLOAT_EQ(settings->preview->volume, 0.3f);
    settings->musicSlider->SetValue(0.4f);
    EXPECT_FLOAT_EQ(core::AudioHub::musicVolume, 0.4f);

    // The volumes live for the run: the next scene's sliders start from them and sound nothing new.
    platform::SceneManager::LoadScene(core::Keys::homeSceneName);
    Step(kHomeTick);
    // Looked up again because the earlier pointer belongs to the scene that was just replaced.
    settings = platform::FindObjectOfType<ui::SettingsMenu>();
    EXPECT_FLOAT_EQ(settings->effectSlider->value(), 0.3f);
    EXPECT_FLOAT_EQ(settings->musicSlider->value(), 0.4f);
}

TEST_F(HomeSceneTest, FourCurrencyLabelsShowTheirBalances) {
    // The rows come from the layout itself, so a label added there is checked too. The test asks
    // for some text, not for a particular amount.
    for (const HomeLayout::CurrencyLabelRow& row : HomeLayout::Current().currencyLabels) {
        SCOPED_TRACE(row.name);
        auto* text = Find(row.name)->GetComponent<platform::Text>();
        EXPECT_FALSE(text->text().empty());
    }
}

}  // namespace
}  // namespace fern::content
