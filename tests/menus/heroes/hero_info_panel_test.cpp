/*
 * Pages through three recruited heroes and compares the info panel's texts and icon with each
 * hero's own stats. The expected texts are built with the same number formatter, so the test fixes
 * which stat is shown and in which format, not particular values.
 */
#include "menus/heroes/hero_info_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "content/hero_screen_content.h"
#include "core/hero_stats.h"
#include "core/hero_type.h"
#include "core/keys.h"
#include "platform/persistence/player_prefs.h"
#include "platform/text/number_format.h"
#include "tests/support/hero_screen_fixture.h"

namespace fern::ui {
namespace {

using content::HeroScreenContent;
using core::HeroType;

class HeroInfoPanelTest : public test::HeroScreenTest {};

TEST_F(HeroInfoPanelTest, TheThirdHeroShowsItsMagicRangeAndTheOthersTheirDamage) {
    // Hero2 and Hero3 are recruited before the screen opens; a locked hero would not reach the
    // full colour that ends the paging below.
    for (HeroType hero : {HeroType::Hero2, HeroType::Hero3})
        platform::PlayerPrefs::SetInt(core::Keys::HeroRecruited(hero), 1);
    OpenHeroScreen();
    auto* info = Named(HeroScreenContent::infoPanelObject)->GetComponent<HeroInfoPanel>();
    struct Case {
        HeroType hero;
        bool magic;
    };
    for (const Case& c :
         {Case{HeroType::Hero1, false}, Case{HeroType::Hero2, false}, Case{HeroType::Hero3, true}}) {
        SCOPED_TRACE(static_cast<int>(c.hero));
        // The next page until this recruited hero is the selected one, shown in full colour.
        for (int taps = 0; taps < 4 && Hero(c.hero)->skeleton->skeleton().r != 1.0f; ++taps) {
            // Four taps at most, so a hero that never becomes the selected one fails the assertion
            // after the loop instead of hanging the test.
            ASSERT_TRUE(Tap(HeroScreenContent::nextHeroButton));
            RunSeconds(0.5f);
        }
        ASSERT_EQ(Hero(c.hero)->skeleton->skeleton().r, 1.0f);
        const core::HeroStats& s = *Hero(c.hero)->Stats();
        // Hero3 is the one case whose range comes from the magic stat; its icon must change with
        // it.
        const platform::Vector2 range = c.magic ? s.magic : s.damage;
        EXPECT_EQ(info->damageText->text(), platform::NumberFormat::Format(range.x, "0") + " - " +
                                                platform::NumberFormat::Format(range.y, "0"));
        EXPECT_EQ(info->hitPointsText->text(), platform::NumberFormat::ToString(s.hp));
        EXPECT_EQ(info->criticalText->text(), platform::NumberFormat::Format(s.critChance, "0.0") + "%");
        EXPECT_EQ(info->attackIcon->sprite(), c.magic ? info->magicIcon : info->physicalIcon);
    }
    // If both icons were the same sprite, the icon checks in the loop would pass whatever the
    // panel showed.
    EXPECT_NE(info->magicIcon, info->physicalIcon);
}

}  // namespace
}  // namespace fern::ui
