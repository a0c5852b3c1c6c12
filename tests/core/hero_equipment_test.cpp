/*
 * Covers how worn gear turns into bonuses, key names, skeleton looks and change events for a hero.
 * The bonus and naming tests call static code directly, while the fixture tests load the home
 * scene and read the heroes that start there. Gear meant to be worn from the start must be stored
 * in the preferences before the scene opens. Looks are read from skeleton attachments and the
 * skin, worn items from the equipment's slot fields, and announcements through a recorder that
 * listens to the event hub.
 */
#include "core/hero_equipment.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include <vector>

#include "battle/heroes/hero_unit.h"
#include "content/equipment_items.h"
#include "core/equipment_item.h"
#include "core/equipment_kind.h"
#include "core/event_hub.h"
#include "core/gear_names.h"
#include "core/hero_stats.h"
#include "core/keys.h"
#include "core/unit_info.h"
#include "platform/objects/game_object.h"
#include "platform/objects/scene_manager.h"
#include "platform/persistence/player_prefs.h"
#include "tests/support/engine_fixture.h"

namespace fern::core {
namespace {

struct BonusCase {
    const char* name;
    GearBonusRecord stats;
    int rarity;
    float level;
    GearBonusRecord expected;
};

GearBonusRecord Strength(int value) {
    GearBonusRecord r;
    r.strength = value;
    return r;
}

// Starts from a default record and lets the caller set the fields that matter. The parameter is a
// plain function pointer, so only lambdas without captures can be passed.
GearBonusRecord Record(void (*fill)(GearBonusRecord&)) {
    GearBonusRecord r;
    fill(r);
    return r;
}

TEST(GearBonus, EachStatGrowsWithLevelByTheRarityStepAndAZeroBaseAddsNothing) {
    // Strength adds its base plus level times a step: 2 at rarity 1, 3 at rarities 4 and 5, so 5
    // at level 2 becomes 9 or 11. Critical chance and experience are multiplied by the level
    // instead, so a critical chance of 3 adds nothing at level 0. Hit points use a larger step: 20
    // at level 3 and rarity 5 gives 20 + 3 x 15 = 65.
    const BonusCase cases[] = {
        {"rarity 4 level 2 strength 5", Strength(5), 4, 2.0f, Strength(11)},
        {"rarity 5 steps like 4", Strength(5), 5, 2.0f, Strength(11)},
        {"rarity 1 level 2 strength 5", Strength(5), 1, 2.0f, Strength(9)},
        {"level 0 keeps the base", Strength(5), 4, 0.0f, Strength(5)},
        {"zero strength gets no level part", Strength(0), 4, 3.0f, Strength(0)},
        {"negative strength adds nothing", Strength(-2), 1, 3.0f, Strength(0)},
        {"critical chance 3 at level 0",
         Record([](GearBonusRecord& r) { r.critChance = 3.0f; }),
         1,
         0.0f,
         {}},
        {"critical chance 3 at level 2", Record([](GearBonusRecord& r) { r.critChance = 3.0f; }), 1, 2.0f,
         Record([](GearBonusRecord& r) { r.critChance = 6.0f; })},
        {"experience 10 at level 2", Record([](GearBonusRecord& r) { r.xpBonus = 10.0f; }), 0, 2.0f,
         Record([](GearBonusRecord& r) { r.xpBonus = 20.0f; })},
        {"damage with a zero minimum adds nothing",
         Record([](GearBonusRecord& r) {
             // The minimum decides: with 0 there, the maximum of 8 is dropped as well.
             r.damage = {0.0f, 8.0f};
         }),
         4,
         2.0f,
         {}},
        {"damage 10 to 12, rarity 4, level 2", Record([](GearBonusRecord& r) {
             r.damage = {10.0f, 12.0f};
         }),
         4, 2.0f, Record([](GearBonusRecord& r) {
             // Both ends rise by the same 2 x 3, so the width of the range stays 2.
             r.damage = {16.0f, 18.0f};
         })},
        {"magic 4 to 6, rarity 0, level 1", Record([](GearBonusRecord& r) {
             r.magic = {4.0f, 6.0f};
         }),
         0, 1.0f, Record([](GearBonusRecord& r) {
             r.magic = {6.0f, 8.0f};
         })},
        {"hit points 20, rarity 5, level 3", Record([](GearBonusRecord& r) { r.hp = 20; }), 5, 3.0f,
         Record([](GearBonusRecord& r) { r.hp = 65; })},
        {"hit points 0 get no level part", Record([](GearBonusRecord& r) { r.hp = 0; }), 5, 3.0f, {}},
    };
    for (const BonusCase& c : cases) {
        SCOPED_TRACE(c.name);
        // AddItemBonus adds into the record it is given, so each row needs a fresh one.
        GearBonusRecord bonus;
        HeroEquipment::AddItemBonus(bonus, c.stats, c.rarity, c.level);
        EXPECT_EQ(bonus.damage, c.expected.damage);
        EXPECT_EQ(bonus.magic, c.expected.magic);
        EXPECT_EQ(bonus.hp, c.expected.hp);
        EXPECT_EQ(bonus.critChance, c.expected.critChance);
        EXPECT_EQ(bonus.xpBonus, c.expected.xpBonus);
        EXPECT_EQ(bonus.strength, c.expected.strength);
        EXPECT_EQ(bonus.agility, c.expected.agility);
        EXPECT_EQ(bonus.intellect, c.expected.intellect);
        EXPECT_EQ(bonus.vitality, c.expected.vitality);
    }
}

TEST(GearSlotNames, EachGearSlotTakesItsOwnKindAndTheTrashTakesNone) {
    for (int kind = 0; kind <= 4; ++kind) {
        const std::string_view kindName = platform::EnumName(static_cast<EquipmentKind>(kind));
        SCOPED_TRACE(std::string(kindName));
        ASSERT_FALSE(kindName.empty());
        // A slot name contains the name of its kind, so a kind name that fitted two slots, or the
        // trash slot, would make the match ambiguous.
        int slotsTakingIt = 0;
        for (std::string_view slot : GearNames::slotNames)
            if (slot.find(kindName) != std::string_view::npos) ++slotsTakingIt;
        EXPECT_EQ(slotsTakingIt, 1);
        EXPECT_EQ(GearNames::trashSlotName.find(kindName), std::string_view::npos);
    }
}

TEST(GearSlotNames, TheLevelKeyIsTheItemKeyFollowedByTheLevelSuffix) {
    // Levels are stored under this exact text, so a change in its parts or their order would no
    // longer find levels saved earlier.
    for (std::string_view slot : GearNames::slotNames)
        EXPECT_EQ(Keys::GearLevel(HeroType::Hero3, slot), std::string(platform::EnumName(HeroType::Hero3)) +
                                                              std::string(slot) +
                                                              std::string(Keys::itemLevelSuffix));
}

class HeroEquipmentTest : public test::EngineTest {
protected:
    // The home scene's heroes, with what is stored for them when they start.
    void OpenScreen() {
        platform::SceneManager::LoadScene(Keys::homeSceneName);
        RunFrames(2);
    }

    // Writes an item and its level the way the heroes read them at start. Slots count from 1,
    // hence the subtraction for the name table; slot 0 would wrap to a huge index.
    static void StoreGear(HeroType hero, int slot, std::string_view item, int level) {
        const std::string_view name = GearNames::slotNames[static_cast<std::size_t>(slot - 1)];
        platform::PlayerPrefs::SetString(Keys::GearItem(hero, name), item);
        platform::PlayerPrefs::SetInt(Keys::GearLevel(hero, name), level);
    }
    // The heroes come with the home scene, so OpenScreen has to run first: the helpers below
    // dereference this result directly.
    static platform::GameObject* HeroObject(HeroType hero) {
        return platform::GameObject::Find(platform::EnumName(hero));
    }
    static battle::HeroUnit* Hero(HeroType hero) {
        return HeroObject(hero)->GetComponent<battle::HeroUnit>();
    }
    static HeroEquipment* Equipment(HeroType hero) { return HeroObject(hero)->GetComponent<HeroEquipment>(); }
    static platform::Skeleton& Skeleton(HeroType hero) { return Hero(hero)->skeleton->skeleton(); }
    // A missing slot and an empty one read the same here.
    static std::string Shown(HeroType hero, std::string_view slot) {
        const platform::Slot* found = Skeleton(hero).FindSlot(slot);
        return found && found->attachment() ? found->attachment()->name() : std::string("(none)");
    }
    static std::string Item(HeroType hero, EquipmentKind kind, int rarity) {
        return content::EquipmentItems::ItemName(hero, kind, rarity);
    }
};

// Records the hero's filled gear slots at every change it announces.
class ChangeRecorder : public platform::Behaviour {
public:
    // Mirrored by OnDisable, so the hub does not go on calling a recorder that has been disabled.
    void OnEnable() override {
        EventHub::HeroChanged.Add(this, &ChangeRecorder::OnHeroChanged);
        EventHub::HeroStatsChanged.Add(this, &ChangeRecorder::OnStatsChanged);
    }
    void OnDisable() override {
        EventHub::HeroChanged.Remove(this, &ChangeRecorder::OnHeroChanged);
        EventHub::HeroStatsChanged.Remove(this, &ChangeRecorder::OnStatsChanged);
    }
    void OnHeroChanged(HeroBody* hero, core::UnitInfo* info) {
        ++changes;
        // Counts an info that sits on another object than the hero; a null info is accepted and
        // not counted.
        if (info && info->gameObject() != hero->gameObject()) ++foreignInfo;
        auto* equipment = hero->GetComponent<HeroEquipment>();
        const platform::Ref<core::EquipmentItem>* fields[] = {&equipment->slot1Item, &equipment->slot2Item,
                                                              &equipment->slot3Item, &equipment->slot4Item,
                                                              &equipment->slot5Item};
        // The filled slots become a string of digits, so slots 3 and 4 give 34. A repeat of the
        // last snapshot is dropped, because one equip announces more than once.
        std::string filled;
        for (int slot = 1; slot <= 5; ++slot)
            if (*fields[slot - 1]) filled += std::to_string(slot);
        if (snapshots.empty() || snapshots.back() != filled) snapshots.push_back(filled);
    }
    void OnStatsChanged(HeroBody*) { ++statsChanges; }

    int changes = 0;
    int statsChanges = 0;
    int foreignInfo = 0;
    std::vector<std::string> snapshots;
};

TEST_F(HeroEquipmentTest, AHeroWithoutGearShowsTheDefaultLookAndGetsNoBonus) {
    OpenScreen();
    EXPECT_EQ(Shown(HeroType::Hero2, GearNames::slot3), GearNames::slot3);
    EXPECT_EQ(Skeleton(HeroType::Hero2).skin()->name(), platform::EnumName(EquipmentKind::Armor));
    const HeroStats& stats = *Hero(HeroType::Hero2)->stats;
    EXPECT_EQ(stats.strength, Hero(HeroType::Hero2)->baseStrength);
    // Without gear, maximum hit points are five per point of vitality.
    EXPECT_EQ(stats.maxHp, static_cast<float>(Hero(HeroType::Hero2)->baseVitality * 5));
    EXPECT_FALSE(Equipment(HeroType::Hero2)->slot3Item);
}

TEST_F(HeroEquipmentTest, SlotsLoadInTheirOrderAndEachEquipAnnouncesTwice) {
    const EquipmentKind kinds[] = {EquipmentKind::Weapon, EquipmentKind::Armor, EquipmentKind::Helmet,
                                   EquipmentKind::Shield, EquipmentKind::Charm};
    for (int slot = 1; slot <= 5; ++slot)
        StoreGear(HeroType::Hero1, slot, Item(HeroType::Hero1, kinds[slot - 1], 1), 0);
    // The recorder starts before the heroes so it hears their first load.
    auto* recorder = MakeComponent<ChangeRecorder>("Recorder");
    platform::DontDestroyOnLoad(recorder->gameObject());
    OpenScreen();
    // Slots load in the order 3, 4, 2, 1, 5. No empty snapshot comes first, so a slot is already
    // filled when its first announcement goes out. Ten changes for five items also mean that
    // heroes without gear announce nothing while loading.
    const std::vector<std::string> order = {"3", "34", "234", "1234", "12345"};
    EXPECT_EQ(recorder->snapshots, order);
    EXPECT_EQ(recorder->changes, 10);
    EXPECT_EQ(recorder->foreignInfo, 0);
    EXPECT_EQ(Shown(HeroType::Hero1, GearNames::slot1), Item(HeroType::Hero1, EquipmentKind::Weapon, 1));
    EXPECT_EQ(Shown(HeroType::Hero1, GearNames::slot3), Item(HeroType::Hero1, EquipmentKind::Helmet, 1));
    EXPECT_EQ(Shown(HeroType::Hero1, GearNames::slot4), Item(HeroType::Hero1, EquipmentKind::Shield, 1));
    EXPECT_EQ(Skeleton(HeroType::Hero1).skin()->name(), Item(HeroType::Hero1, EquipmentKind::Armor, 1));

    recorder->changes = 0;
    Equipment(HeroType::Hero1)->Unequip(Equipment(HeroType::Hero1)->slot3Item.get(), GearNames::slot3);
    EXPECT_EQ(recorder->changes, 2);
    // This counter was not reset above, so the value 1 also shows that loading the gear raised no
    // stats event.
    EXPECT_EQ(recorder->statsChanges, 1);
    EXPECT_EQ(Shown(HeroType::Hero1, GearNames::slot3), GearNames::slot3);
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(Keys::GearItem(HeroType::Hero1, GearNames::slot3)));
    // Taking an item off deletes its key but leaves the stored level.
    EXPECT_TRUE(platform::PlayerPrefs::HasKey(Keys::GearLevel(HeroType::Hero1, GearNames::slot3)));

    // A charm changes nothing on the skeleton when it comes off.
    const std::string shield = Shown(HeroType::Hero1, GearNames::slot4);
    Equipment(HeroType::Hero1)->Unequip(Equipment(HeroType::Hero1)->slot5Item.get(), GearNames::slot5);
    EXPECT_EQ(Shown(HeroType::Hero1, GearNames::slot4), shield);
    EXPECT_EQ(Skeleton(HeroType::Hero1).skin()->name(), Item(HeroType::Hero1, EquipmentKind::Armor, 1));
}

TEST_F(HeroEquipmentTest, AMissingPrefabSkeletonSlotOrSkinIsSkippedWithALogLine) {
    // The unknown name is logged and leaves slot 1 empty, while the valid helmet stored beside it
    // is worn.
    StoreGear(HeroType::Hero3, 1, "NoSuchItem", 0);
    StoreGear(HeroType::Hero3, 3, Item(HeroType::Hero3, EquipmentKind::Helmet, 2), 1);
    OpenScreen();
    EXPECT_TRUE(log().Contains("NoSuchItem"));
    EXPECT_FALSE(Equipment(HeroType::Hero3)->slot1Item);
    EXPECT_TRUE(Equipment(HeroType::Hero3)->slot3Item);

    // An item of another hero has no attachment or skin on this skeleton: the look stays, the item is worn.
    log().Clear();
    Equipment(HeroType::Hero3)
        ->Equip(core::EquipmentItem::Load(Item(HeroType::Hero1, EquipmentKind::Armor, 0)), GearNames::slot2);
    // The log was cleared before the equip, so the earlier message about NoSuchItem cannot satisfy
    // this.
    EXPECT_GE(log().CountAtLeast(platform::LogLevel::Warning), 1);
    EXPECT_EQ(Skeleton(HeroType::Hero3).skin()->name(), platform::EnumName(EquipmentKind::Armor));
    EXPECT_TRUE(Equipment(HeroType::Hero3)->slot2Item);
}

}  // namespace
}  // namespace fern::core
