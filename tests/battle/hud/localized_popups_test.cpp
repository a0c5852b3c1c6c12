/*
 * Checks how the battle popups turn raised game events into texts, bar fills, positions and
 * visibility. The tests build each popup by hand from bare objects, assign its parts, then raise
 * events through core::GameEvents and read the result straight from the parts. Visibility is read
 * from localScale, where one means shown and zero means hidden, so a hidden popup's object stays
 * active. Bar fills are also tested directly through the static BarFill, with numbers no healthy
 * unit would have.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "battle/enemies/enemy_unit.h"
#include "battle/hud/localized_enemy_text.h"
#include "battle/hud/localized_popup_text.h"
#include "battle/hud/localized_title.h"
#include "core/game_events.h"
#include "core/hero_stats.h"
#include "core/hero_type.h"
#include "core/unit_info.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/sprite/sprite.h"
#include "tests/support/engine_fixture.h"

namespace fern::battle {
namespace {

using platform::Vector3;

class LocalizedPopupsTest : public test::EngineTest {};

// EXPECT_EQ also catches a fill that is not a number, because NaN compares unequal to everything,
// itself included. A zero maximum expects 0 even for a value of 5, and 20 of 10 is cut to 1
// instead of giving 2.
TEST_F(LocalizedPopupsTest, BarFillsStayBetweenZeroAndOneWhateverTheNumbers) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float value, maximum, fill;
    } cases[] = {{30.0f, 60.0f, 0.5f}, {0.0f, 0.0f, 0.0f},   {5.0f, 0.0f, 0.0f},  {nan, 10.0f, 0.0f},
                 {10.0f, nan, 0.0f},   {-3.0f, 10.0f, 0.0f}, {20.0f, 10.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " of " + std::to_string(c.maximum));
        EXPECT_EQ(LocalizedTitle::BarFill(c.value, c.maximum), c.fill);
    }
}

TEST_F(LocalizedPopupsTest, TheTargetTitleAndTheEnemyPopupShowTheEnemyAndHideAgain) {
    auto* title = MakeComponent<LocalizedTitle>("TargetTitle");
    title->nameText = MakeObject("Name", title->gameObject())->AddComponent<platform::Text>();
    title->hitPointsText = MakeObject("Hp", title->gameObject())->AddComponent<platform::Text>();
    title->hitPointsBar = MakeObject("HpBar", title->gameObject())->AddComponent<platform::Image>();
    platform::GameObject* popupObject = MakeObject("EnemyPopup");
    // The popup is inactive while its panel and texts are assigned, so whatever it does on
    // activation finds them in place.
    popupObject->SetActive(false);
    auto* popup = popupObject->AddComponent<LocalizedEnemyText>();
    popup->panel = MakeObject("Panel", popupObject)->transform();
    for (const char* part : {"First", "Second"})
        popup->entryTexts.emplace_back(MakeObject(part, popupObject)->AddComponent<platform::Text>());
    popupObject->SetActive(true);
    platform::GameObject* enemyObject = MakeObject("Sprout");
    // The enemy is never activated in this test; it only supplies hp and maxHp to the events.
    enemyObject->SetActive(false);
    auto* enemy = enemyObject->AddComponent<EnemyUnit>();
    auto* info = enemyObject->AddComponent<core::UnitInfo>();
    info->displayName = "Sprout";
    // One entry for two text slots: the first slot must show its title, and the second must fall
    // back to noEntryText.
    info->entries = {{"Bites", "A small plant"}};
    Step();
    // A unit not set up yet has no maximum: an empty bar, never a fill that is no number.
    enemy->hp = 0;
    enemy->maxHp = 0;
    const Vector3 at{2.0f, 1.0f, 0.0f};
    core::GameEvents::RaiseTargetMarker(info, enemy, false, at);
    EXPECT_EQ(title->transform()->localScale(), Vector3::one());
    EXPECT_EQ(title->nameText->text(), "Sprout");
    EXPECT_EQ(title->hitPointsBar->fillAmount(), 0.0f);
    // 30 of 60 is exactly 0.5 as a float, so the fill below can be compared without a tolerance.
    enemy->hp = 30;
    enemy->maxHp = 60;
    core::GameEvents::RaiseTargetMarker(info, enemy, false, at);
    EXPECT_EQ(title->hitPointsText->text(), "30/60");
    EXPECT_EQ(title->hitPointsBar->fillAmount(), 0.5f);
    // The third argument is the hide signal: the same info and enemy are passed as before, yet the
    // title must shrink to zero.
    core::GameEvents::RaiseTargetMarker(info, enemy, true, {});
    EXPECT_EQ(title->transform()->localScale(), Vector3::zero());

    // Read before the popup is raised, since the event moves the popup to the enemy and the hide
    // below must bring it back here.
    const Vector3 home = popup->homePosition;
    core::GameEvents::RaiseEnemyInfoPopup(info, enemy, at);
    EXPECT_EQ(popup->transform()->position(), at);
    EXPECT_EQ(popup->entryTexts[0]->text(), "Bites");
    EXPECT_EQ(popup->entryTexts[1]->text(), LocalizedEnemyText::noEntryText);
    // A null enemy means hide, even though the info is still given.
    core::GameEvents::RaiseEnemyInfoPopup(info, nullptr, {});
    EXPECT_EQ(popup->transform()->position(), home);
    EXPECT_EQ(popup->transform()->localScale(), Vector3::zero());
}

TEST_F(LocalizedPopupsTest, TheHeroPopupShowsTheHeldHerosNumbersAndHidesAtXZero) {
    platform::GameObject* object = MakeObject("HeroPopup");
    object->SetActive(false);
    auto* popup = object->AddComponent<LocalizedPopupText>();
    popup->panel = MakeObject("Panel", object)->transform();
    // Every text becomes a child of the popup's own object, so one call covers creating the
    // object, adding the component and wrapping it in a Ref.
    const auto text = [&](const char* name) {
        return platform::Ref<platform::Text>(MakeObject(name, object)->AddComponent<platform::Text>());
    };
    popup->nameText = text("Name");
    popup->hitPointsText = text("Hp");
    popup->rageText = text("Rage");
    popup->damageText = text("Damage");
    popup->levelText = text("Level");
    popup->descriptionText = text("Description");
    popup->hitPointsBar = MakeObject("HpBar", object)->AddComponent<platform::Image>();
    popup->rageBar = MakeObject("RageBar", object)->AddComponent<platform::Image>();
    popup->kindIcon = MakeObject("Kind", object)->AddComponent<platform::Image>();
    popup->physicalIcon =
        std::make_shared<const platform::Sprite>(platform::Sprite{"Physical", {1.0f, 1.0f}});
    popup->magicIcon = std::make_shared<const platform::Sprite>(platform::Sprite{"Magic", {1.0f, 1.0f}});
    object->SetActive(true);
    // Checked with no frame in between: activation alone must leave the panel hidden.
    EXPECT_EQ(popup->panel->localScale(), Vector3::zero());
    auto* info = MakeComponent<core::UnitInfo>("Info");
    info->displayName = "Sage";

    // The same stats object serves both kinds in the loop, although it is built for Hero3. The
    // kind given to the event therefore has to decide whether damage or magic is shown.
    core::HeroStats stats(core::HeroType::Hero3, 1, 1, 1, 1, false);
    // The fractions separate text from bar: 30.4 must read "30" while the bar keeps 30.4 / 60, and
    // 49.5 must read "50%" while the bar stays at 0.495.
    stats.hp = 30.4f;
    stats.maxHp = 60.0f;
    stats.rage = 49.5f;
    stats.level = 7;
    // Whole bounds print without decimals, as in "3-5", and a fraction is kept, as in "8-12.5".
    stats.damage = {3.0f, 5.0f};
    stats.magic = {8.0f, 12.5f};
    const struct {
        core::HeroType kind;
        const char* damage;
        const char* icon;
    } kinds[] = {{core::HeroType::Hero3, "8-12.5", "Magic"}, {core::HeroType::Hero1, "3-5", "Physical"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.damage);
        // No Step follows the event, so the popup has to be fully updated by the time the call
        // returns.
        core::GameEvents::RaiseHeroInfoPopup(info, k.kind, &stats, {1.5f, 2.0f, 0.0f});
        EXPECT_EQ(popup->panel->localScale(), Vector3::one());
        EXPECT_EQ(popup->transform()->position(), (Vector3{1.5f, 2.0f, 0.0f}));
        EXPECT_EQ(popup->nameText->text(), "Sage");
        EXPECT_EQ(popup->hitPointsText->text(), "30/60");
        EXPECT_EQ(popup->rageText->text(), "50%");
        EXPECT_EQ(popup->levelText->text(), "7");
        EXPECT_EQ(popup->damageText->text(), k.damage);
        EXPECT_EQ(popup->kindIcon->sprite()->name, k.icon);
        EXPECT_FLOAT_EQ(popup->hitPointsBar->fillAmount(), 30.4f / 60.0f);
        EXPECT_FLOAT_EQ(popup->rageBar->fillAmount(), 0.495f);
        // No description entry: the default line.
        EXPECT_EQ(popup->descriptionText->text(), LocalizedPopupText::defaultDescriptionText);
    }
    // The hero popup takes the second string of the entry as its description, whereas the enemy
    // popup above shows the first.
    info->entries = {{"Heals", "Mends the party"}};
    stats.maxHp = std::numeric_limits<float>::quiet_NaN();
    core::GameEvents::RaiseHeroInfoPopup(info, core::HeroType::Hero1, &stats, {1.5f, 2.0f, 0.0f});
    EXPECT_EQ(popup->descriptionText->text(), "Mends the party");
    EXPECT_EQ(popup->hitPointsBar->fillAmount(), 0.0f);
    // A hero standing exactly at x = 0 raises the same point as a release: hidden.
    core::GameEvents::RaiseHeroInfoPopup(info, core::HeroType::Hero1, &stats, {0.0f, 2.0f, 0.0f});
    EXPECT_EQ(popup->panel->localScale(), Vector3::zero());
}

}  // namespace
}  // namespace fern::battle
