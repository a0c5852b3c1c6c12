/*
 * Opens the skill popup from the hero screen's list and checks unlocking, raising and choosing a
 * skill, along with the crystals paid for it. Crystals and skill levels are stored before the
 * screen opens, and results are read back from the save as well as from the popup's widgets. The
 * list behind the popup takes over a new choice or unlock only when the popup closes. Shop
 * requests are collected in a static list, which shows whether a purchase was turned down for lack
 * of crystals.
 */
#include "menus/heroes/skill_upgrade_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/hero_screen_content.h"
#include "core/event_hub.h"
#include "core/hero_type.h"
#include "core/keys.h"
#include "core/message_events.h"
#include "core/save_store.h"
#include "core/shop_kind.h"
#include "core/skill_data.h"
#include "core/skill_slot.h"
#include "menus/heroes/skill_panel.h"
#include "platform/persistence/player_prefs.h"
#include "tests/support/hero_screen_fixture.h"

namespace fern::ui {
namespace {

using content::HeroScreenContent;
using core::HeroType;
using core::SkillData;
using core::SkillSlot;

struct Shops {
    inline static std::vector<core::ShopKind> opened;
    // Only requests to open a shop are kept; a request to close one leaves no trace in the list.
    static void OnShop(core::ShopKind kind, bool open) {
        if (open) opened.push_back(kind);
    }
};

class SkillUpgradePanelTest : public test::HeroScreenTest {
protected:
    void SetUp() override {
        HeroScreenTest::SetUp();
        Shops::opened.clear();
        core::MessageEvents::ShopRequested.Add(&Shops::OnShop);
    }

    // Crystals change by a difference, so the current amount is subtracted first to end on exactly
    // the number asked for.
    static void SetCrystals(int crystals) {
        core::SaveStore::ChangeCrystals(crystals - core::SaveStore::GetCrystals(), 0);
    }
    // A new SkillData is built in each round so that the condition sees the level just stored.
    // This takes no crystals, so the amount set beforehand is still there for the test. A skill
    // already at the level is left alone.
    static void RaiseTo(HeroType hero, SkillSlot slot, int level) {
        while (SkillData(hero, slot).level < level)
            SkillData::LevelUp(hero, slot);
    }
    // Rows count from 1, like the values of the skill slots, while the array counts from 0: row 2
    // taps skillRows[1].
    void OpenSkill(int row) {
        ASSERT_TRUE(Tap(HeroScreenContent::skillRows[row - 1]));
        RunSeconds(0.5f);
    }
    static SkillUpgradePanel* Popup() {
        return Named(HeroScreenContent::skillPopupObject)->GetComponent<SkillUpgradePanel>();
    }
    // An empty reference counts as not shown, so it needs no check by the caller.
    static bool Shown(const platform::Ref<platform::GameObject>& object) {
        return object && object->activeSelf();
    }
};

TEST_F(SkillUpgradePanelTest, CrystalsUnlockAndRaiseASkillUpToTheCap) {
    struct Case {
        const char* label;
        SkillSlot slot;
        int startLevel;
        int crystals;
        int levelAfter;
        bool unlockedAfter;
        int crystalsAfter;
        bool upgradeOffered;
    };
    // A level costs as many crystals as the level being left, so 29 to 30 costs 29. Unlocking has
    // its own price and leaves the skill at level 1: 35 - 30 = 5 crystals remain for the third
    // skill.
    const Case cases[] = {
        // The first hero's second skill has a fixed value: once unlocked there is nothing to raise.
        {"unlocking the second skill costs 20", SkillSlot::Skill2, 1, 20, 1, true, 0, false},
        {"unlocking the third skill costs 30", SkillSlot::Skill3, 1, 35, 1, true, 5, true},
        {"level 1 to 2 costs 1", SkillSlot::Skill1, 1, 1, 2, true, 0, true},
        {"level 29 to 30 costs 29 and ends the upgrades", SkillSlot::Skill1, 29, 29, 30, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        platform::PlayerPrefs::DeleteAll();
        SetCrystals(c.crystals);
        RaiseTo(HeroType::Hero1, c.slot, c.startLevel);
        OpenHeroScreen();
        OpenSkill(static_cast<int>(c.slot));
        SkillUpgradePanel* popup = Popup();
        // The same button serves for unlocking and for raising, so it must be there in every case
        // before the tap.
        ASSERT_TRUE(Shown(popup->upgradeButton));
        ASSERT_TRUE(Tap(HeroScreenContent::skillUpgradeButton));
        const SkillData after(HeroType::Hero1, c.slot);
        EXPECT_EQ(after.level, c.levelAfter);
        EXPECT_EQ(!after.locked, c.unlockedAfter);
        EXPECT_EQ(core::SaveStore::GetCrystals(), c.crystalsAfter);
        EXPECT_TRUE(Shops::opened.empty());
        // Upgrade button and cost appear together, and the maxed marker takes their place once
        // nothing is left to buy.
        EXPECT_EQ(Shown(popup->upgradeButton), c.upgradeOffered);
        EXPECT_EQ(Shown(popup->upgradeCost), c.upgradeOffered);
        EXPECT_EQ(Shown(popup->maxedMarker), !c.upgradeOffered);
        EXPECT_FALSE(Shown(popup->lockIcon));
        EXPECT_EQ(popup->levelText->text(), "Lv." + std::to_string(c.levelAfter));
    }
}

TEST_F(SkillUpgradePanelTest, ShortOfCrystalsTheCrystalShopOpensAndNothingChanges) {
    // One crystal short of the 20 that the second skill costs.
    SetCrystals(19);
    OpenHeroScreen();
    OpenSkill(2);
    ASSERT_TRUE(Tap(HeroScreenContent::skillUpgradeButton));
    EXPECT_EQ(Shops::opened, std::vector<core::ShopKind>{core::ShopKind::Crystals});
    EXPECT_TRUE(SkillData(HeroType::Hero1, SkillSlot::Skill2).locked);
    EXPECT_EQ(core::SaveStore::GetCrystals(), 19);
    // The popup stays open at full size behind the shop request.
    EXPECT_EQ(Popup()->transform()->localScale(), platform::Vector3::one());
    // A locked skill is never offered for battle.
    EXPECT_FALSE(Shown(Popup()->chooseButton));
    EXPECT_TRUE(Shown(Popup()->unlockCaption));
}

// Pressed by scene wiring at the cap, the upgrade used to go on charging Crystals for levels past 30.
TEST_F(SkillUpgradePanelTest, ASkillAtItsCapIsNeitherRaisedNorCharged) {
    SetCrystals(500);
    RaiseTo(HeroType::Hero1, SkillSlot::Skill1, 30);
    OpenHeroScreen();
    OpenSkill(1);
    EXPECT_FALSE(Shown(Popup()->upgradeButton));
    // The button is hidden at the cap, so the handler is called directly. With 500 crystals in
    // hand, a refusal can only come from the cap and not from the price.
    Popup()->Upgrade();
    EXPECT_EQ(SkillData(HeroType::Hero1, SkillSlot::Skill1).level, 30);
    EXPECT_EQ(core::SaveStore::GetCrystals(), 500);
}

TEST_F(SkillUpgradePanelTest, TheChosenSkillGoesToBattleAndTheListMarksItWhenThePopupCloses) {
    // Exactly the price of the second skill, which has to be unlocked before it can be chosen.
    SetCrystals(20);
    OpenHeroScreen();
    OpenSkill(2);
    ASSERT_TRUE(Tap(HeroScreenContent::skillUpgradeButton));
    ASSERT_TRUE(Shown(Popup()->chooseButton));
    ASSERT_TRUE(Tap(HeroScreenContent::skillChooseButton));
    EXPECT_EQ(core::SaveStore::GetHeroSkillChoice(HeroType::Hero1), SkillSlot::Skill2);
    EXPECT_TRUE(Shown(Popup()->chosenMarker));
    EXPECT_FALSE(Shown(Popup()->chooseButton));

    auto* list = Named(HeroScreenContent::skillPanelObject)->GetComponent<SkillPanel>();
    const auto markerAt = [list] { return list->choiceMarker->transform()->position(); };
    // Rows count from 0 here, unlike in OpenSkill.
    const auto rowAt = [list](int row) {
        return list->rowAnchors[static_cast<std::size_t>(row)]->transform()->position();
    };
    // The choice is already saved, but the list still shows the old state: the marker is on the
    // first row and the second skill's lock is in place. Overlay 0 belongs to the second skill and
    // overlay 1 to the third.
    EXPECT_EQ(markerAt(), rowAt(0));
    EXPECT_TRUE(list->lockOverlays[0]->activeSelf());
    ASSERT_TRUE(Tap(HeroScreenContent::skillCloseButton));
    EXPECT_EQ(markerAt(), rowAt(1));
    EXPECT_FALSE(list->lockOverlays[0]->activeSelf());
    EXPECT_TRUE(list->lockOverlays[1]->activeSelf());
    // The list is updated at once on closing, while the popup's shrinking is given half a second.
    RunSeconds(0.5f);
    EXPECT_EQ(Popup()->transform()->localScale(), platform::Vector3::zero());
}

TEST_F(SkillUpgradePanelTest, AStoredChoiceOutsideTheSlotsReadsAsTheFirstWithALogLine) {
    // Stored before the screen opens, so that loading has to cope with a value that names no slot.
    platform::PlayerPrefs::SetInt(core::Keys::HeroSkillChoice(HeroType::Hero1), 7);
    OpenHeroScreen();
    EXPECT_EQ(SkillPanel::ChosenSkill(HeroType::Hero1), SkillSlot::Skill1);
    EXPECT_TRUE(log().Contains("is no skill slot"));
    auto* list = Named(HeroScreenContent::skillPanelObject)->GetComponent<SkillPanel>();
    EXPECT_EQ(list->choiceMarker->transform()->position(), list->rowAnchors[0]->transform()->position());
}

}  // namespace
}  // namespace fern::ui
