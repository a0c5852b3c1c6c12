/*
 * Checks the gear tooltip on a panel and an item put together by hand, without any scene content.
 * SetUp gives both known values; a test then changes the fields it cares about and calls Show with
 * a level, or ComputePower on the item alone. The expected texts and heights follow from those
 * starting numbers, so changing one in SetUp shifts results in several tests.
 */
#include "menus/gear/equipment_info_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/equipment_item.h"
#include "core/hero_type.h"
#include "platform/base/application.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/objects/game_object.h"
#include "tests/support/engine_fixture.h"

namespace fern::ui {
namespace {

using core::HeroType;
using platform::SystemLanguage;

class EquipmentInfoPanelTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::GameObject* object =
            platform::GameObject::Create("Tooltip", std::make_unique<platform::RectTransform>());
        // The height of 100 is the base that the height checks add line heights to.
        static_cast<platform::RectTransform*>(object->transform())->SetSizeDelta({300.0f, 100.0f});
        panel = object->AddComponent<EquipmentInfoPanel>();
        panel->titleText = Text("Title");
        panel->mainStatText = Text("Main");
        panel->statLinesText = Text("Lines");
        panel->footerText = Text("Footer");
        // Six colours, for rarities 0 to 5; the last test uses 9 to fall outside them.
        panel->rarityColours = {{0, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 0, 1},
                                {0, 1, 1, 1}, {1, 0, 0, 1}, {1, 0, 1, 1}};
        // Each label holds the English text first and the Chinese one second.
        panel->hitPointsLabel = {" HP", " 生命"};
        panel->usableByLabel = {"For ", "适用 "};
        panel->heroKindLabel1 = {"K", "骑"};
        panel->heroKindLabel3 = {"S", "贤"};
        panel->allHeroesLabel = {"all", "全"};
        panel->powerLabel = {" P", " 战"};
        item = MakeComponent<core::EquipmentItem>("Sword");
        item->names = {{"Sword", SystemLanguage::English}, {"剑", SystemLanguage::Chinese}};
        item->allowedHeroes = {HeroType::Hero1};
        item->stats.damage = {10.0f, 12.0f};
        item->stats.hp = 20;
        item->stats.xpBonus = 5.0f;
        item->stats.strength = 1;
        item->stats.intellect = 2;
        item->stats.critChance = 3.0f;
    }

    platform::Text* Text(std::string name) {
        return MakeObject(std::move(name))->AddComponent<platform::Text>();
    }
    // SetUp does not assign panelRect, so this relies on the panel having found it by itself.
    float Height() const { return panel->panelRect->sizeDelta().y; }

    EquipmentInfoPanel* panel = nullptr;
    core::EquipmentItem* item = nullptr;
};

TEST_F(EquipmentInfoPanelTest, PowerCountsAttributesSixfoldAndLeavesTheCriticalChanceOut) {
    item->ComputePower();
    // The damage bounds 10 and 12, 20 hit points and 5 experience make 47. Strength 1 and
    // intellect 2 count six times, adding 18, which gives 65; the critical chance of 3 is not in
    // the sum.
    EXPECT_EQ(item->power, 65);
}

TEST_F(EquipmentInfoPanelTest, TheDeviceLanguagePicksTheNameAndGenericChineseCountsAsSimplified) {
    struct Case {
        SystemLanguage device;
        const char* name;
    };
    // The item's name is filed under plain Chinese, yet it is the device set to ChineseSimplified
    // that gets it. A device set to plain Chinese ends up with the English name.
    const Case cases[] = {{SystemLanguage::ChineseSimplified, "剑"},
                          {SystemLanguage::Chinese, "Sword"},
                          {SystemLanguage::English, "Sword"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Application::SetSystemLanguage(c.device);
        // Put back each time, so no case starts with the name the one before it left.
        item->displayName = "Sword";
        item->ComputePower();
        EXPECT_EQ(item->displayName, c.name);
    }
}

TEST_F(EquipmentInfoPanelTest, TheMainLineGrowsWithLevelAndRarityAndTheOthersGrowThePanel) {
    struct Case {
        const char* name;
        int rarity;
        int kind;
        HeroType firstHero;
        int level;
        const char* main;
    };
    // At rarity 4 each level adds 3 to both damage bounds, so level 2 turns 10 and 12 into 16 and
    // 18; at rarity 1 it adds 2. The rarity 5 helmet gains 15 hit points a level: 20 + 3 * 15 =
    // 65. With Hero3 as the first hero the line no longer shows stats.damage, hence the zeros.
    const Case cases[] = {{"rarity 4 weapon at level 2", 4, 0, HeroType::Hero1, 2, "16 - 18"},
                          {"rarity 1 weapon at level 2", 1, 0, HeroType::Hero1, 2, "14 - 16"},
                          {"magic weapon", 1, 0, HeroType::Hero3, 0, "0 - 0"},
                          {"rarity 5 helmet at level 3", 5, 1, HeroType::Hero1, 3, "65 HP"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        item->rarity = c.rarity;
        item->kind = c.kind;
        item->allowedHeroes = {c.firstHero};
        panel->Show(item, c.level);
        EXPECT_EQ(panel->mainStatText->text(), c.main);
    }
    // A weapon lists hit points, critical chance, experience and two attributes besides its damage.
    item->kind = 0;
    item->allowedHeroes = {HeroType::Hero1};
    panel->Show(item, 0);
    EXPECT_EQ(Height(), 100.0f + 5.0f * EquipmentInfoPanel::lineHeight);
    // At level 0 the number is left out but the space before it stays; at level 1 the title reads
    // "Sword +1".
    EXPECT_EQ(panel->titleText->text(), "Sword ");
    // Fewer lines shrink it back first.
    item->stats = {};
    // For kind 1 the hit points are the main line, so this single stat adds no further line and
    // the height returns to its base.
    item->stats.hp = 5;
    item->kind = 1;
    panel->Show(item, 1);
    EXPECT_EQ(Height(), 100.0f);
    EXPECT_EQ(panel->titleText->text(), "Sword +1");
}

TEST_F(EquipmentInfoPanelTest, TheFooterNamesTheHeroesOrEveryoneAndTheRarityColourIsChecked) {
    item->allowedHeroes = {HeroType::Hero1, HeroType::Hero3};
    panel->Show(item, 0);
    // The hero letters are joined without a separator. This test never calls ComputePower, so the
    // 65 shows that Show works the power out itself.
    EXPECT_EQ(panel->footerText->text(), "For KS\n P65");
    item->allowedHeroes = {HeroType::Hero1, HeroType::Hero2, HeroType::Hero3, HeroType::Hero4};
    panel->Show(item, 0);
    EXPECT_EQ(panel->footerText->text(), "For all\n P65");

    item->rarity = 9;
    item->allowedHeroes = {};
    // Cleared so that the count below covers this one Show, which meets two bad values: a rarity
    // without a colour and an empty hero list. The title falls back to white.
    log().Clear();
    panel->Show(item, 0);
    EXPECT_EQ(panel->titleText->color(), platform::Color::white());
    EXPECT_EQ(log().CountAtLeast(platform::LogLevel::Warning), 2);
}

}  // namespace
}  // namespace fern::ui
