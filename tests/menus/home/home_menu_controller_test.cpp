#include <gtest/gtest.h>

#include <string_view>

#include "content/hero_screen_content.h"
#include "content/home_layout.h"
#include "tests/support/hero_screen_fixture.h"

namespace fern::ui {
namespace {

using content::HeroScreenContent;
using content::HomeLayout;

// The hero screen opened from the home menu, and the player's way back to the menu and the stage map.
class HomeMenuControllerTest : public test::HeroScreenTest {
protected:
    void TapAndSettle(std::string_view name) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Tap(name));
        RunFrames(3);
    }
    static bool Shown(std::string_view name) { return Named(name) != nullptr; }
};

TEST_F(HomeMenuControllerTest, TheHeroScreenLeadsThroughTheTeamViewBackToTheMenuAndTheMap) {
    LoadHome();
    // Twice: a second visit of the hero screen finds its way back just the same.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        TapAndSettle("HeroPanelButton");
        ASSERT_TRUE(Shown(HomeLayout::heroPanelObject));
        EXPECT_FALSE(Shown("TeamViewButton"));

        TapAndSettle(HeroScreenContent::closeScreenButton);
        EXPECT_FALSE(Shown(HomeLayout::heroPanelObject));
        EXPECT_TRUE(Shown(HomeLayout::overlayObject));
        // The team view as its own button shows it: the menu's buttons take taps again.
        EXPECT_TRUE(Shown("TeamViewButton"));

        TapAndSettle(HeroScreenContent::confirmFormationButton);
        EXPECT_FALSE(Shown(HomeLayout::overlayObject));
        EXPECT_TRUE(Shown("CoinsLabel"));
    }
    TapAndSettle("MapTabButton");
    TapAndSettle("LevelChooserButton");
    EXPECT_TRUE(Shown("Stage0"));
}

}  // namespace
}  // namespace fern::ui
