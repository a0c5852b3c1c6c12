/*
 * Drags items and heroes across a loaded battle and checks what the item bag, the skill panel and
 * the tooltips do with them. A typical test stocks the bag, loads the battle, opens the bag, drags
 * a slot onto a target, and then compares the hero's stats, the remaining count and the noted
 * events. Stock has to be in place before loading, because a slot settles the colour of its count
 * label then. The skill panel tests share the fixture, but there the hero itself is dragged onto
 * an icon.
 */
#include "battle/hud/battle_item_bar.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/hud/battle_skill_panel.h"
#include "battle/hud/battle_skill_slot.h"
#include "battle/hud/item_bag.h"
#include "battle/units/battle_names.h"
#include "content/battle_hud_content.h"
#include "core/game_events.h"
#include "core/game_flags.h"
#include "core/game_state.h"
#include "core/item_bag.h"
#include "core/keys.h"
#include "core/skill_data.h"
#include "core/skill_slot.h"
#include "core/skill_tooltip.h"
#include "core/tags.h"
#include "core/unit_events.h"
#include "platform/base/application.h"
#include "platform/objects/engine.h"
#include "platform/persistence/player_prefs.h"
#include "platform/physics2d/collider_2d.h"
#include "platform/render/camera.h"
#include "tests/battle/hud/hud_fixture.h"

namespace fern::battle {
namespace {

using content::BattleHudContent;
using core::ItemKind;
using platform::GameObject;
using platform::Vector3;

// Closing the bag is seen only through this event, so the tests count its lines to tell a used or
// refused item from one that was kept.
void NoteBag(bool shown) {
    test::Note(shown ? "bag open" : "bag closed");
}

void NoteRageItem() {
    test::Note("rage item");
}

class ItemBarTest : public test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        core::GameState::SetProgress(1);
        // Stored before the battle loads, so that the team contains the hero which the tests fetch
        // with Hero(2).
        platform::PlayerPrefs::SetString(core::Keys::FormationSlot(1), "Hero2");
        core::GameEvents::ItemBagToggled.Add(&NoteBag);
        core::GameEvents::RageItemUsed.Add(&NoteRageItem);
    }

    // The count is added to what the bag already holds, so 0 loads the battle without changing the
    // stock.
    void LoadWithItems(int count) {
        for (const auto& [kind, name] : platform::EnumNames<ItemKind>::members())
            core::ItemBag::ChangeCount(kind, count, 0);
        LoadHudBattle(2);
    }

    // The slots wake when the bag first opens.
    GameObject* Slot(ItemKind kind) const {
        // The path starts at the bag, since a search by name doesn't find ItemSlots while the bag
        // is shut. The result isn't checked, so each kind passed in needs a slot object named
        // after it.
        const std::string path = "ItemSlots/" + std::string(BattleHudContent::itemSlotPrefix) +
                                 std::string(platform::EnumName(kind));
        return Named(BattleHudContent::itemBagObject)->transform()->Find(path)->gameObject();
    }
    BattleItemBar* Bar(ItemKind kind) const { return Slot(kind)->GetComponent<BattleItemBar>(); }
    int Count(ItemKind kind) const { return core::ItemBag::GetCount(kind); }

    void OpenBag() {
        pointer.TapObject(Named(BattleHudContent::itemBagButtonObject));
        // The bag slides in; the pointer must not aim at a slot before it has arrived.
        Wait(0.5f);
    }

    // Presses the item, drags it over the target (none: empty ground) and lets go there.
    void DragItem(ItemKind kind, const GameObject* target) {
        pointer.PressObject(Slot(kind));
        if (target) {
            pointer.DragTo(ScreenPointOf(target), 3);
        } else {
            // A screen point that must stay clear of both heroes and enemies, or the empty ground
            // cases would test something else.
            pointer.DragTo({568.0f, 600.0f}, 3);
        }
        pointer.Release();
    }

    platform::Vector2 ScreenPointOf(const GameObject* object) const {
        // Aims at the middle of the collider instead of the object's origin, because a drop is
        // matched by collider. The target must have one.
        const Vector3 centre = object->GetComponent<platform::Collider2D>()->bounds().center;
        const Vector3 screen = platform::Camera::main()->WorldToScreenPoint(centre);
        return {screen.x, screen.y};
    }

    // Puts a hero in the fallen state without a fight. Health and tag go together: zero health
    // alone would leave the hero tagged as living.
    static void Fell(HeroUnit* hero) {
        hero->stats->hp = 0.0f;
        hero->gameObject()->SetTag(std::string(core::Tags::dead));
    }
};

// A heal is spent even at full health, but a heal on the fallen or a revive on the living is
// refused. The bag closes in either case. In hpBefore and hpAfter a negative number stands for
// full health.
TEST_F(ItemBarTest, ItemsDraggedOntoHeroesActAndAreSpentOnlyWhenTheyCan) {
    struct Case {
        const char* name;
        ItemKind kind;
        bool fallen;
        float hpBefore;
        float hpAfter;  // < 0: full
        bool spent;
    };
    const Case cases[] = {
        {"heal", ItemKind::HealSmall, false, 10.0f, 60.0f, true},
        {"heal at full health", ItemKind::HealLarge, false, -1.0f, -1.0f, true},
        {"heal on the fallen", ItemKind::HealMedium, true, 0.0f, 0.0f, false},
        {"revive on the living", ItemKind::Revive, false, 10.0f, 10.0f, false},
        {"revive on the fallen", ItemKind::Revive, true, 0.0f, -1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        LoadWithItems(0);
        // Tops the stock up to exactly 3, whatever earlier cases left: the second revive case
        // finds 3 and adds 0. The battle is then loaded again so that the slots show the new
        // count.
        core::ItemBag::ChangeCount(c.kind, 3 - Count(c.kind), 0);
        LoadHudBattle(2);
        HeroUnit* hero = Hero(2);
        // High enough that the small heal isn't cut off: 10 + 50 gives 60.
        hero->stats->maxHp = 500.0f;
        const float full = hero->stats->maxHp;
        hero->stats->hp = c.hpBefore < 0.0f ? full : c.hpBefore;
        if (c.fallen) Fell(hero);
        OpenBag();
        DragItem(c.kind, hero->gameObject());
        EXPECT_EQ(hero->stats->hp, c.hpAfter < 0.0f ? full : c.hpAfter);
        EXPECT_EQ(Count(c.kind), c.spent ? 2 : 3);
        EXPECT_EQ(Bar(c.kind)->countLabel->text(), c.spent ? "x2" : "x3");
        EXPECT_EQ(CountLines("bag closed"), 1);
        // The tag changes only when a revive succeeds; a fallen hero whose item was refused keeps
        // the dead tag.
        EXPECT_TRUE(
            hero->gameObject()->CompareTag(c.fallen && !c.spent ? core::Tags::dead : core::Tags::hero));
        // The copy that follows the pointer has the slot's name, so a count of 1 proves it was
        // removed after the drop.
        EXPECT_EQ(CountObjectsNamed(Slot(c.kind)->name()), 1);
    }
}

TEST_F(ItemBarTest, RageItemFillsRageToTheCap) {
    LoadWithItems(1);
    HeroUnit* hero = Hero(2);
    // Not a round number, so a fixed amount added to it would be unlikely to land on the cap by
    // chance.
    hero->stats->rage = 37.0f;
    OpenBag();
    DragItem(ItemKind::RageFill, hero->gameObject());
    EXPECT_EQ(hero->stats->rage, HeroUnit::rageFull);
    EXPECT_EQ(Count(ItemKind::RageFill), 0);
    EXPECT_EQ(CountLines("rage item"), 1);
    // The use reaches the stored preferences too, not just the count in memory.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(core::Keys::ItemCount(ItemKind::RageFill)), 0);
}

TEST_F(ItemBarTest, AnItemReleasedOnGroundOrOnAnEnemyIsKeptAndTheBagStaysOpen) {
    LoadWithItems(2);
    OpenBag();
    DragItem(ItemKind::HealSmall, nullptr);
    // A living enemy has a collider as well, so this shows that the drop accepts heroes only.
    DragItem(ItemKind::HealSmall, Enemy(0)->gameObject());
    EXPECT_EQ(Count(ItemKind::HealSmall), 2);
    EXPECT_EQ(CountLines("bag closed"), 0);
    EXPECT_TRUE(Named("ItemSlots"));
    // A later tap with no drag finds no target of the last drop.
    pointer.TapObject(Slot(ItemKind::HealSmall));
    // The target found during a drag must be cleared, or a plain tap could use the item on it.
    EXPECT_EQ(Bar(ItemKind::HealSmall)->dropTarget.get(), nullptr);
}

TEST_F(ItemBarTest, AnEmptySlotIsGreyAndCannotBeDragged) {
    LoadWithItems(0);
    // One small heal against no medium heals gives a filled and an empty slot in the same bag.
    core::ItemBag::ChangeCount(ItemKind::HealSmall, 1, 0);
    LoadHudBattle(2);
    HeroUnit* hero = Hero(2);
    hero->stats->hp = 10.0f;
    OpenBag();
    EXPECT_EQ(Bar(ItemKind::HealMedium)->countLabel->color(), BattleItemBar::emptyColour);
    DragItem(ItemKind::HealMedium, hero->gameObject());
    EXPECT_EQ(hero->stats->hp, 10.0f);
    EXPECT_EQ(Count(ItemKind::HealMedium), 0);
    EXPECT_EQ(CountLines("bag closed"), 0);

    // Emptied during the battle: it keeps its colour and refuses the drag.
    DragItem(ItemKind::HealSmall, hero->gameObject());
    EXPECT_EQ(Count(ItemKind::HealSmall), 0);
    // The successful heal closed the bag, so it must be opened again for the second try.
    OpenBag();
    DragItem(ItemKind::HealSmall, hero->gameObject());
    EXPECT_EQ(Count(ItemKind::HealSmall), 0);
    // The colour is settled when the battle loads and stays white, so the refusal has to rest on
    // the count. The count stops at 0 and doesn't go negative.
    EXPECT_EQ(Bar(ItemKind::HealSmall)->countLabel->color(), platform::Color::white());
}

TEST_F(ItemBarTest, AHeldStillPressKeepsTheDescriptionAndMakesNoCopy) {
    LoadWithItems(1);
    OpenBag();
    pointer.PressObject(Slot(ItemKind::HealSmall));
    // Several frames pass without movement: a long press alone mustn't start a drag.
    RunFrames(4, kFrame);
    const GameObject* popup = Named(BattleNames::itemPopupObject);
    EXPECT_EQ(popup->transform()->localScale(), Vector3::one());
    EXPECT_EQ(CountObjectsNamed(Slot(ItemKind::HealSmall)->name()), 1);
    EXPECT_EQ(popup->GetComponentInChildren<platform::Text>()->text(), "Restores 50 hit points");
    pointer.Release();
    // The popup is hidden by scaling it to zero, so its pointer stays valid after the release.
    EXPECT_EQ(popup->transform()->localScale(), Vector3::zero());
}

TEST_F(ItemBarTest, DescriptionsFollowTheDeviceLanguage) {
    struct Case {
        platform::SystemLanguage device;
        bool forceEnglish;
        const char* expected;
    };
    // Simplified Chinese picks the Chinese entry, while a device set to plain Chinese keeps the
    // text from the scene. Forcing English also keeps the scene text and doesn't pick the English
    // entry.
    const Case cases[] = {
        {platform::SystemLanguage::ChineseSimplified, false, "chinese"},
        {platform::SystemLanguage::Chinese, false, "scene"},
        {platform::SystemLanguage::ChineseSimplified, true, "scene"},
        {platform::SystemLanguage::English, false, "english"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        platform::Application::SetSystemLanguage(c.device);
        // A global flag; the last case sets it to false, so it isn't left on for other tests.
        core::GameFlags::forceEnglish = c.forceEnglish;
        GameObject* object = MakeObject("Slot");
        // Switched off before the component is added, because the bar chooses its text on waking.
        // Both the scene text and the table must be filled in by then.
        object->SetActive(false);
        auto* bar = object->AddComponent<BattleItemBar>();
        bar->description = "scene";
        bar->descriptions = {{platform::SystemLanguage::Chinese, "chinese"},
                             {platform::SystemLanguage::English, "english"}};
        object->SetActive(true);
        EXPECT_EQ(bar->description, c.expected);
    }
}

class SkillPanelTest : public ItemBarTest {
protected:
    GameObject* Icon(int slot) const { return Named("Skill" + std::to_string(slot)); }
    BattleSkillPanel* Panel() const { return platform::FindObjectOfType<BattleSkillPanel>(); }
};

TEST_F(SkillPanelTest, ShownOnlyAtFullRageWithLockedSkillsUntouchable) {
    LoadWithItems(0);
    HeroUnit* hero = Hero(2);
    const Vector3 home = Panel()->transform()->localPosition();
    // One point short of full: the longest wait for the panel must still leave it at home.
    hero->stats->rage = 99.0f;
    pointer.PressObject(hero->gameObject());
    Wait(0.5f);
    EXPECT_EQ(Panel()->transform()->localPosition(), home);
    pointer.Release();

    hero->stats->rage = 100.0f;
    pointer.PressObject(hero->gameObject());
    Wait(0.5f);
    // Shown means at its parent's origin, and hidden means back at the home position read at the
    // start.
    EXPECT_EQ(Panel()->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(Panel()->skillIcon1->spriteName(), "Hero2Skill1");
    // Nothing has been unlocked, so these two show the lock. With the collider off, a dragged hero
    // can't hit them.
    for (int slot : {2, 3}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(Icon(slot)->GetComponent<platform::Image>()->spriteName(), BattleNames::skillLockSprite);
        EXPECT_FALSE(Icon(slot)->GetComponent<platform::Collider2D>()->enabled());
    }
    pointer.Release();
    // No wait here: the panel is home in the same step as the release.
    EXPECT_EQ(Panel()->transform()->localPosition(), home);
}

TEST_F(SkillPanelTest, AHeroReleasedOnAnUnlockedIconUsesThatSkill) {
    // Unlocked before loading, and only the second skill, so the third icon stays locked for the
    // comparison below.
    core::SkillData::Unlock(core::HeroType::Hero2, core::SkillSlot::Skill2);
    LoadWithItems(0);
    HeroUnit* hero = Hero(2);
    hero->stats->rage = 100.0f;

    pointer.PressObject(hero->gameObject());
    // The icons have to be in place before the hero is moved over them.
    Wait(0.5f);
    EXPECT_EQ(Icon(2)->GetComponent<platform::Image>()->spriteName(), "Hero2Skill2");
    pointer.MoveToObject(Icon(3));  // locked: no skill
    // The empty slot value means no skill chosen, so passing over a locked icon leaves no trace.
    EXPECT_EQ(hero->chosenSkill, core::SkillSlot{});
    pointer.MoveToObject(Icon(2));
    // Moving over the icon only selects the skill; it is the release that makes the hero act.
    pointer.Release();
    EXPECT_EQ(hero->chosenSkill, core::SkillSlot::Skill2);
    EXPECT_TRUE(hero->acted);
}

TEST_F(ItemBarTest, TheBagClosesByItsButtonAndSlidesHomeAtThePhaseChange) {
    LoadWithItems(1);
    GameObject* bag = Named(BattleHudContent::itemBagObject);
    const Vector3 home = bag->transform()->position();
    OpenBag();
    // The bag opens towards smaller x, so being further left than home proves it came out.
    EXPECT_LT(bag->transform()->position().x, home.x);
    pointer.TapObject(Named(BattleHudContent::closeBagButtonObject));
    EXPECT_EQ(CountLines("bag closed"), 1);
    EXPECT_EQ(CountLines("sfx BagClose"), 1);
    Wait(0.5f);
    EXPECT_EQ(bag->transform()->position(), home);
    EXPECT_FALSE(Named("ItemSlots"));
    EXPECT_FALSE(bag->GetComponent<platform::Image>()->enabled());

    OpenBag();
    // The phase change has to close the bag without a tap; the enemy phase must not begin with it
    // open.
    core::GameEvents::RaiseEnemyPhaseStarted();
    Wait(0.5f);
    EXPECT_EQ(bag->transform()->position(), home);
    EXPECT_FALSE(Named("ItemSlots"));
}

TEST_F(SkillPanelTest, APressedIconShowsItsTooltipUntilReleased) {
    LoadWithItems(0);
    // The event names another hero type than the one whose stats it carries. The tooltip must show
    // Hero3, so the icons follow the type in the event.
    core::UnitEvents::RaiseHeroSelected(core::HeroType::Hero3, Hero(2)->Stats());
    pointer.PressObject(Icon(1));
    Wait(0.25f);
    const GameObject* tooltip = Named(BattleHudContent::skillTooltipObject);
    ASSERT_TRUE(tooltip);
    EXPECT_EQ(tooltip->GetComponent<core::SkillTooltip>()->icon->spriteName(), "Hero3Skill1");
    EXPECT_EQ(Icon(1)->transform()->localScale(), Vector3::one() * BattleSkillSlot::pressedScale);
    EXPECT_EQ(CountLines("sfx SkillPress"), 1);
    pointer.Release();
    // The tooltip and the icon's size are animated back, so both are checked only after a pause.
    Wait(0.25f);
    EXPECT_FALSE(Named(BattleHudContent::skillTooltipObject));
    EXPECT_EQ(Icon(1)->transform()->localScale(), Vector3::one());
}

}  // namespace
}  // namespace fern::battle
