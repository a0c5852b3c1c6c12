/*
 * Drives the hero screen with taps and checks three things together: the text and colours on the
 * stats panel, the values written to the save, and the events and badge count that follow. A test
 * writes the save first and loads the scene afterwards, so the hero starts from the stored level
 * and points. The respec tests extend the same fixture and reuse its seeding and its button check.
 * Events are recorded in static members that outlive a test, which is why SetUp empties them.
 */
#include "menus/heroes/hero_stats_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/equipment_items.h"
#include "content/hero_screen_content.h"
#include "content/home_layout.h"
#include "core/equipment_kind.h"
#include "core/event_hub.h"
#include "core/gear_names.h"
#include "core/hero_saved_value.h"
#include "core/hero_stats.h"
#include "core/keys.h"
#include "core/message_events.h"
#include "core/notice_counter.h"
#include "core/save_store.h"
#include "menus/heroes/level_up_marker.h"
#include "menus/heroes/respec_button.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/persistence/player_prefs.h"
#include "tests/support/hero_screen_fixture.h"

namespace fern::ui {
namespace {

using content::HeroScreenContent;
using core::HeroSavedValue;
using core::HeroStats;
using core::HeroType;

// The handlers are plain static functions with no object behind them, so whatever they record has
// to be static too. A test that repeats its setup in a loop must clear these itself, as the respec
// cases do with the notices.
struct Signals {
    inline static int pointsSpent = 0;
    inline static std::vector<core::NoticeKind> notices;
    static void OnSpent() { ++pointsSpent; }
    static void OnNotice(core::NoticeKind kind) { notices.push_back(kind); }
};

class HeroStatsPanelTest : public test::HeroScreenTest {
protected:
    // The base fixture is set up first, and the recorders are emptied before they are subscribed,
    // so counts start at zero whatever the previous test left behind.
    void SetUp() override {
        HeroScreenTest::SetUp();
        Signals::pointsSpent = 0;
        Signals::notices.clear();
        core::EventHub::StatPointSpent.Add(&Signals::OnSpent);
        core::MessageEvents::NoticeRequested.Add(&Signals::OnNotice);
    }

    // The first hero at a level with unspent points, some spent already, as a won battle leaves it.
    static void StoreFirstHero(int level, int unspent, int spentOnStrength = 0) {
        // This object is only a way to reach the first hero's saved values. The hero in the scene
        // is not touched, so call this before the scene is loaded.
        const HeroStats saved(HeroType::Hero1, 0, 0, 0, 0, false);
        // Levels are saved as an index from zero: level 5 is stored as 4.
        saved.SetSaved(HeroSavedValue::LevelIndex, level - 1);
        saved.SetSaved(HeroSavedValue::UnspentPoints, unspent);
        saved.SetSaved(HeroSavedValue::SpentStrength, spentOnStrength);
        // The badge is raised by the same number of points, so that it can be compared with the
        // points left after each one is spent.
        core::NoticeCounter::Change(unspent, 0);
    }
    // Needs a loaded scene, since the hero is dereferenced without a check. The home scene is
    // enough; the hero screen need not be open.
    static HeroStats& Stats() { return *Hero(HeroType::Hero1)->stats; }
    static HeroStatsPanel* Panel() {
        return Named(HeroScreenContent::statsPanelObject)->GetComponent<HeroStatsPanel>();
    }
    static std::string TextOf(const platform::Ref<platform::Text>& text) { return text->text(); }
    // Returns true only if all the buttons are enabled, so false means at least one is off, not
    // that all are. Each call also checks that every button's colour agrees with its own state.
    static bool ButtonsUsable() {
        bool usable = true;
        for (std::string_view name : HeroScreenContent::addPointButtons) {
            platform::GameObject* button = Named(name);
            const bool on = button->GetComponent<platform::Button>()->enabled();
            EXPECT_EQ(button->GetComponent<platform::Image>()->color(),
                      on ? platform::Color::white() : HeroStatsPanel::disabledButton);
            // The loop does not stop at the first disabled button, because the colours of the
            // remaining ones still have to be checked.
            usable = usable && on;
        }
        return usable;
    }
};

TEST_F(HeroStatsPanelTest, EachPointButtonSpendsOnePointOnItsAttribute) {
    // Four points for four buttons: each attribute gets one, and the last tap brings the hero to
    // zero, where the buttons must switch off.
    StoreFirstHero(5, 4);
    OpenHeroScreen();
    ASSERT_EQ(Stats().points, 4);
    EXPECT_EQ(TextOf(Panel()->pointsText), "Points: 4");
    EXPECT_TRUE(ButtonsUsable());

    // Pointers to members let one loop check a different stat, saved value and text for each
    // button.
    struct Case {
        int button;
        int HeroStats::*attribute;
        HeroSavedValue spent;
        platform::Ref<platform::Text> HeroStatsPanel::*text;
    };
    const Case cases[] = {
        {0, &HeroStats::strength, HeroSavedValue::SpentStrength, &HeroStatsPanel::attribute1Text},
        {1, &HeroStats::agility, HeroSavedValue::SpentAgility, &HeroStatsPanel::attribute2Text},
        {2, &HeroStats::intellect, HeroSavedValue::SpentIntellect, &HeroStatsPanel::attribute3Text},
        {3, &HeroStats::vitality, HeroSavedValue::SpentVitality, &HeroStatsPanel::attribute4Text},
    };
    int left = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The starting value is read from the live hero, so the test does not depend on the hero's
        // base attributes.
        const int before = Stats().*c.attribute;
        ASSERT_TRUE(Tap(HeroScreenContent::addPointButtons[c.button]));
        --left;
        EXPECT_EQ(Stats().*c.attribute, before + 1);
        // The save holds the number of points spent, not the attribute itself, so it is 1 here
        // while the live stat is one above its starting value.
        EXPECT_EQ(Stats().GetSaved(c.spent), 1);
        EXPECT_EQ(Stats().points, left);
        EXPECT_EQ(Stats().GetSaved(HeroSavedValue::UnspentPoints), left);
        EXPECT_EQ(TextOf(Panel()->*c.text), std::to_string(before + 1));
        EXPECT_EQ(TextOf(Panel()->pointsText), "Points: " + std::to_string(left));
        EXPECT_EQ(core::NoticeCounter::Get(), left);
    }
    EXPECT_EQ(Signals::pointsSpent, 4);
    // Five vitality at 5 hit points each.
    EXPECT_EQ(TextOf(Panel()->hitPointsText), std::to_string(static_cast<int>(Stats().maxHp)));
    EXPECT_FALSE(ButtonsUsable());
    // A disabled button spends nothing.
    ASSERT_TRUE(Tap(HeroScreenContent::addPointButtons[0]));
    // The tap itself still reports success on a disabled button, so only the numbers show that it
    // had no effect: points stay at 0 instead of going to -1, and the event count stays at 4.
    EXPECT_EQ(Stats().points, 0);
    EXPECT_EQ(Signals::pointsSpent, 4);
}

TEST_F(HeroStatsPanelTest, ValuesTheGearRaisesAreHighlightedAndTheOthersStayNormal) {
    // A rare sword: damage and strength, nothing else.
    const std::string sword =
        content::EquipmentItems::ItemName(HeroType::Hero1, core::EquipmentKind::Weapon, 2);
    // The item has to be in its slot before the screen opens, because the hero's gear bonuses are
    // read from the live stats right after that.
    platform::PlayerPrefs::SetString(core::Keys::GearItem(HeroType::Hero1, core::GearNames::slot1), sword);
    OpenHeroScreen();
    const core::GearBonusRecord& gear = Stats().gear;
    // These guard the table below: if the sword gave no strength, or gave hit points as well, the
    // expected colours would no longer follow from the gear.
    ASSERT_GT(gear.damage.x, 0.0f);
    ASSERT_GT(gear.strength, 0);
    ASSERT_EQ(gear.critChance, 0.0f);
    ASSERT_EQ(gear.hp, 0);
    HeroStatsPanel* panel = Panel();
    struct Case {
        const char* label;
        platform::Ref<platform::Text> HeroStatsPanel::*text;
        bool raised;
    };
    const Case cases[] = {
        {"damage", &HeroStatsPanel::damageText, true},
        {"strength", &HeroStatsPanel::attribute1Text, true},
        {"critical", &HeroStatsPanel::criticalText, false},
        {"magic", &HeroStatsPanel::magicText, false},
        {"hit points", &HeroStatsPanel::hitPointsText, false},
        {"agility", &HeroStatsPanel::attribute2Text, false},
        {"intellect", &HeroStatsPanel::attribute3Text, false},
        {"vitality", &HeroStatsPanel::attribute4Text, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The colours are taken from the panel itself, so a new palette does not break the test.
        EXPECT_EQ((panel->*c.text)->color(), c.raised ? panel->bonusColour : panel->normalColour);
    }
    EXPECT_EQ(TextOf(panel->damageText), TextOf(panel->summaryDamageText));
}

// Before the carousel announced a hero, a point button pressed by scene wiring had no hero to spend on.
TEST_F(HeroStatsPanelTest, BeforeAnyHeroIsChosenThePanelShowsNothingAndItsButtonsDoNothing) {
    StoreFirstHero(3, 2);
    // Only the home scene is loaded. The heroes exist and can be read through Stats(), but no hero
    // has been announced to the panel.
    LoadHome();
    // The hero screen is still switched off.
    platform::Transform* object = Named(content::HomeLayout::menuObject)
                                      ->transform()
                                      ->Find(std::string(content::HomeLayout::heroPanelObject) + "/" +
                                             std::string(HeroScreenContent::statsPanelObject));
    ASSERT_NE(object, nullptr);
    auto* panel = object->gameObject()->GetComponent<HeroStatsPanel>();
    // The handler is called directly, since a panel that is switched off offers nothing to tap.
    // Both this call and the null refresh must leave the two unspent points and the empty level
    // text as they are.
    panel->AddPoint1Pressed();
    panel->Refresh(nullptr);
    EXPECT_EQ(Stats().points, 2);
    EXPECT_EQ(Stats().GetSaved(HeroSavedValue::SpentStrength), 0);
    EXPECT_EQ(panel->levelText->text(), "");
    EXPECT_EQ(Signals::pointsSpent, 0);
}

TEST_F(HeroStatsPanelTest, AHeroWithPointsWearsOneMarkerUntilTheLastPointIsSpent) {
    StoreFirstHero(2, 1);
    OpenHeroScreen();
    // The markers are counted afresh on each call, because they come and go under the hero during
    // the test.
    const auto markers = [] {
        return Hero(HeroType::Hero1)->gameObject()->GetComponentsInChildren<LevelUpMarker>().size();
    };
    EXPECT_EQ(markers(), 1u);
    EXPECT_EQ(Hero(HeroType::Hero2)->gameObject()->GetComponentsInChildren<LevelUpMarker>().size(), 0u);
    // Leaving for the team view and coming back announces the hero screen again. A marker added on
    // every opening would make the count 2.
    core::EventHub::RaiseTeamViewToggled(false);
    core::EventHub::RaiseHeroPanelToggled(true);
    EXPECT_EQ(markers(), 1u);
    ASSERT_TRUE(Tap(HeroScreenContent::addPointButtons[3]));
    // The count is taken after a step, so the marker may be removed later than the tap that spends
    // the point.
    Step();
    EXPECT_EQ(markers(), 0u);
}

class RespecTest : public HeroStatsPanelTest {
protected:
    // A failed assertion in here leaves only this helper; the calling test carries on.
    void OpenRespec() {
        ASSERT_TRUE(Tap(HeroScreenContent::respecOpenButton));
        // Gives the popup time to reach full size before its confirm button is tapped.
        RunSeconds(0.5f);
    }
    static RespecButton* Popup() {
        return Named(HeroScreenContent::respecPopupObject)->GetComponent<RespecButton>();
    }
};

TEST_F(RespecTest, AResetCostsThirtyCoinsALevelAndGivesEverySpentPointBack) {
    struct Case {
        const char* label;
        int level;
        int spent;
        int coins;
        bool done;
    };
    // The price is 30 times the level, so level 3 costs 90 and 89 is one short. Level 1 still pays
    // 30, although it gets back 1 - 1 = 0 points.
    const Case cases[] = {
        {"level 3 with exactly 90 Coins", 3, 2, 90, true},
        {"level 3 one Coin short", 3, 2, 89, false},
        {"level 1 for 30 Coins gets nothing back", 1, 0, 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts from an empty save, otherwise the spent points and level of the case
        // before would carry over.
        platform::PlayerPrefs::DeleteAll();
        Signals::notices.clear();
        // Coins change by a difference, so the current balance is subtracted to land exactly on
        // the case's amount.
        core::SaveStore::ChangeCoins(c.coins - core::SaveStore::GetCoins(), 0);
        StoreFirstHero(c.level, 0, c.spent);
        OpenHeroScreen();
        ASSERT_EQ(Stats().points, 0);
        EXPECT_FALSE(ButtonsUsable());
        OpenRespec();
        EXPECT_EQ(Popup()->price, c.level * 30);
        EXPECT_EQ(Popup()->priceText->text(), "x" + std::to_string(c.level * 30));
        ASSERT_TRUE(Tap(HeroScreenContent::respecConfirmButton));
        // A refused reset sends one notice, keeps the coins and the spent points, and leaves the
        // popup open at full size.
        if (!c.done) {
            EXPECT_EQ(Signals::notices, std::vector<core::NoticeKind>{core::NoticeKind::RespecCoinsShort});
            EXPECT_EQ(core::SaveStore::GetCoins(), c.coins);
            EXPECT_EQ(Stats().GetSaved(HeroSavedValue::SpentStrength), c.spent);
            EXPECT_EQ(Popup()->transform()->localScale(), platform::Vector3::one());
            continue;
        }
        EXPECT_TRUE(Signals::notices.empty());
        EXPECT_EQ(core::SaveStore::GetCoins(), 0);
        // A hero has one point for each level past the first: level 3 gets back the 2 that were
        // spent.
        EXPECT_EQ(Stats().points, c.level - 1);
        EXPECT_EQ(Stats().GetSaved(HeroSavedValue::SpentStrength), 0);
        EXPECT_EQ(Popup()->transform()->localScale(), platform::Vector3::zero());
        // At level 1 there are no points after the reset either, so the buttons stay off.
        EXPECT_EQ(ButtonsUsable(), c.level > 1);
        // The badge's count is left as it was.
        EXPECT_EQ(core::NoticeCounter::Get(), 0);
    }
}

}  // namespace
}  // namespace fern::ui
