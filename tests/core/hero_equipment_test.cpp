#include "core/hero_equipment.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/equipment_kind.h"
#include "core/keys.h"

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

GearBonusRecord Record(void (*fill)(GearBonusRecord&)) {
    GearBonusRecord r;
    fill(r);
    return r;
}

TEST(GearBonus, EachStatGrowsWithLevelByTheRarityStepAndAZeroBaseAddsNothing) {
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
             r.damage = {0.0f, 8.0f};
         }),
         4,
         2.0f,
         {}},
        {"damage 10 to 12, rarity 4, level 2", Record([](GearBonusRecord& r) {
             r.damage = {10.0f, 12.0f};
         }),
         4, 2.0f, Record([](GearBonusRecord& r) {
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
        const std::string_view kindName = EquipmentKindName(static_cast<EquipmentKind>(kind));
        SCOPED_TRACE(std::string(kindName));
        ASSERT_FALSE(kindName.empty());
        int slotsTakingIt = 0;
        for (std::string_view slot : Keys::gearSlotNames)
            if (slot.find(kindName) != std::string_view::npos) ++slotsTakingIt;
        EXPECT_EQ(slotsTakingIt, 1);
        EXPECT_EQ(Keys::trashSlotName.find(kindName), std::string_view::npos);
    }
}

TEST(GearSlotNames, TheLevelKeyIsTheItemKeyFollowedByTheLevelSuffix) {
    for (std::string_view slot : Keys::gearSlotNames)
        EXPECT_EQ(Keys::GearLevel(HeroType::Hero3, slot), std::string(HeroTypeName(HeroType::Hero3)) +
                                                              std::string(slot) +
                                                              std::string(Keys::itemLevelSuffix));
}

}  // namespace
}  // namespace fern::core
