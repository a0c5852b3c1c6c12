/*
 * Pins how item counts are changed and read back through PlayerPrefs under the keys that
 * Keys::ItemCount builds. The tests put a starting value straight into storage, call
 * ItemBag::ChangeCount, then compare the result with ItemBag::GetCount and, in the table test,
 * with the raw entry. Damaged values and a kind outside the enum must end in a log line and a
 * count of 0.
 */
#include "core/item_bag.h"

#include <gtest/gtest.h>

#include "core/keys.h"
#include "platform/persistence/player_prefs.h"
#include "tests/support/engine_fixture.h"

namespace fern::core {
namespace {

using platform::PlayerPrefs;

class ItemBagTest : public test::EngineTest {};

TEST_F(ItemBagTest, CountIsAddPlusStoredMinusSpendWithNoClamp) {
    struct Row {
        ItemKind kind;
        int start, add, spend, expected;
    };
    // The second row ends below zero: 2 + 0 - 5 is stored and read back as -3.
    const Row rows[] = {{ItemKind::HealSmall, 0, 1, 0, 1},
                        {ItemKind::HealLarge, 2, 0, 5, -3},
                        {ItemKind::Revive, 6, 1, 0, 7},
                        {ItemKind::RageFill, 3, 2, 1, 4}};
    for (const Row& row : rows) {
        SCOPED_TRACE(platform::EnumName(row.kind));
        PlayerPrefs::SetInt(Keys::ItemCount(row.kind), row.start);
        ItemBag::ChangeCount(row.kind, row.add, row.spend);
        EXPECT_EQ(PlayerPrefs::GetInt(Keys::ItemCount(row.kind)), row.expected);
        EXPECT_EQ(ItemBag::GetCount(row.kind), row.expected);
    }
    EXPECT_EQ(ItemBag::GetCount(ItemKind::HealMedium), 0);
}

TEST_F(ItemBagTest, CountChangeRaisesNoPanelSignal) {
    // The unary plus turns the captureless lambda into a plain function pointer; a raise of either
    // signal fails the test.
    ItemBag::ItemScreenToggled.Add(+[](bool) { ADD_FAILURE() << "item screen signal"; });
    ItemBag::CapacityPromptToggled.Add(+[](bool) { ADD_FAILURE() << "capacity prompt signal"; });
    ItemBag::ChangeCount(ItemKind::Revive, 1, 0);
}

TEST_F(ItemBagTest, DamagedCountReadsZeroAndLogs) {
    PlayerPrefs::SetString(Keys::ItemCount(ItemKind::HealSmall), "many");
    EXPECT_EQ(ItemBag::GetCount(ItemKind::HealSmall), 0);
    EXPECT_TRUE(log().Contains(Keys::ItemCount(ItemKind::HealSmall)));

    // The unreadable text counts as 0, so adding 1 gives 1 and replaces it with a number.
    ItemBag::ChangeCount(ItemKind::HealSmall, 1, 0);
    EXPECT_EQ(ItemBag::GetCount(ItemKind::HealSmall), 1);
}

TEST_F(ItemBagTest, UnknownKindIsLoggedAndStoresNothing) {
    ItemBag::ChangeCount(static_cast<ItemKind>(7), 1, 0);
    EXPECT_EQ(ItemBag::GetCount(static_cast<ItemKind>(7)), 0);
    EXPECT_TRUE(log().Contains("no item kind 7"));
    EXPECT_FALSE(PlayerPrefs::HasKey("7"));
    EXPECT_FALSE(PlayerPrefs::HasKey(""));
}

}  // namespace
}  // namespace fern::core
