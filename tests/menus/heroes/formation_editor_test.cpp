/*
 * Drags heroes into the home scene's formation slots and checks both the live members and the
 * names saved on confirmation. Recruitment flags and stored names are written before the team view
 * opens, because the view is built from them. Slots count from 0, in the member list as well as in
 * the keys.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/heroes/party_formation.h"
#include "battle/units/battle_names.h"
#include "content/hero_screen_content.h"
#include "core/hero_type.h"
#include "core/keys.h"
#include "platform/persistence/player_prefs.h"
#include "platform/render/camera.h"
#include "tests/support/hero_screen_fixture.h"

namespace fern::ui {
namespace {

using content::HeroScreenContent;
using core::HeroType;
using core::Keys;
using platform::PlayerPrefs;

// The home scene's team view: the player's heroes are dragged into the formation's slots and confirmed.
class FormationEditorTest : public test::HeroScreenTest {
protected:
    // The ASSERT macros return from this helper alone, so a failed tap is recorded but the calling
    // test runs on.
    void OpenTeamView() {
        LoadHome();
        ASSERT_TRUE(Tap("TeamViewButton"));
        RunFrames(2);
    }
    // Holds the hero and lets go of it over the slot, as a finger would.
    void DragOnto(HeroType hero, int slot) {
        // Frames run between the press, the move and the release, so the view can react to the
        // hold before the hero is let go.
        ASSERT_TRUE(pointer.PressObject(Hero(hero)->gameObject()));
        RunFrames(10);
        ASSERT_TRUE(pointer.MoveToObject(Named(Keys::FormationSlot(slot))));
        RunFrames(3);
        pointer.Release();
        RunFrames(2);
    }
    static battle::PartyFormation* Formation() {
        return Named(battle::BattleNames::formationObject)->GetComponent<battle::PartyFormation>();
    }
};

TEST_F(FormationEditorTest, ARecruitedHeroDraggedOntoASlotJoinsTheSavedFormation) {
    PlayerPrefs::SetInt(Keys::HeroRecruited(HeroType::Hero2), 1);
    OpenTeamView();
    // Nothing was stored for the formation, yet Hero1 already stands in slot 0 as the default
    // member.
    ASSERT_EQ(Formation()->members[0].get(), Hero(HeroType::Hero1)->gameObject());
    DragOnto(HeroType::Hero2, 1);
    EXPECT_EQ(Formation()->members[1].get(), Hero(HeroType::Hero2)->gameObject());
    // A locked hero does not move.
    const platform::Vector3 locked = Hero(HeroType::Hero3)->transform()->position();
    DragOnto(HeroType::Hero3, 2);
    EXPECT_EQ(Hero(HeroType::Hero3)->transform()->position(), locked);
    EXPECT_EQ(Formation()->members[2].get(), nullptr);

    ASSERT_TRUE(Tap(HeroScreenContent::confirmFormationButton));
    EXPECT_EQ(PlayerPrefs::GetString(Keys::FormationSlot(0)), "Hero1");
    EXPECT_EQ(PlayerPrefs::GetString(Keys::FormationSlot(1)), "Hero2");
    // A slot left empty gets no key at all, not an empty name.
    EXPECT_FALSE(PlayerPrefs::HasKey(Keys::FormationSlot(2)));
}

TEST_F(FormationEditorTest, AStoredNameOfNoHeroLeavesItsSlotEmptyWithALogLine) {
    // Marks the default member as already given, so the formation comes from the names stored
    // below.
    PlayerPrefs::SetInt(Keys::defaultMemberGivenKey, 1);
    PlayerPrefs::SetString(Keys::FormationSlot(0), "Hero1");
    PlayerPrefs::SetString(Keys::FormationSlot(2), "Hero9");
    OpenTeamView();
    EXPECT_EQ(Formation()->members[2].get(), nullptr);
    EXPECT_TRUE(log().Contains("no hero Hero9"));
}

}  // namespace
}  // namespace fern::ui
