/*
 * Exercises a list of argument tables that keeps the newest in front and can remove the newest
 * table stored under an id. The tests fill it with named tables, remove or clear some, and compare
 * the names in iteration order with the expected ones. Lookup by id and iteration order have to
 * stay in step through growth, removal and refilling.
 */
#include "libs/tween_table_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fern::libs {
namespace {

// The name is stored inside the table and is separate from the id given to PushFront, so two
// tables under one id can still be told apart.
TweenArgs Named(const std::string& name) {
    TweenArgs table;
    table.Set("name", name);
    return table;
}

std::vector<std::string> Names(const TweenTableList& list) {
    std::vector<std::string> names;
    for (const TweenArgs& table : list)
        names.push_back(table.Get<std::string>("name"));
    return names;
}

TEST(TweenTableListTest, KeepsTheNewestFirstAndRemovesTheNewestUnderAnIdFirst) {
    TweenTableList list;
    list.PushFront(Named("a1"), "a");
    list.PushFront(Named("b"), "b");
    list.PushFront(Named("a2"), "a");
    list.PushFront(Named("c"), "c");
    EXPECT_EQ(Names(list), (std::vector<std::string>{"c", "a2", "b", "a1"}));
    EXPECT_EQ(list.front().Get<std::string>("name"), "c");

    // Both a1 and a2 lie under this id. The later a2 goes first, out of the middle of the list,
    // and the others keep their order.
    EXPECT_TRUE(list.RemoveFirstWithId("a"));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"c", "b", "a1"}));
    EXPECT_TRUE(list.RemoveFirstWithId("c"));
    EXPECT_TRUE(list.RemoveFirstWithId("a"));
    EXPECT_FALSE(list.RemoveFirstWithId("a"));
    EXPECT_FALSE(list.RemoveFirstWithId("missing"));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"b"}));
    EXPECT_EQ(list.size(), 1u);

    // Slots given back are taken again; the order stays newest first.
    list.PushFront(Named("d"), "d");
    list.PushFront(Named("a3"), "a");
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a3", "d", "b"}));
}

TEST(TweenTableListTest, ManyIdsAreFoundAfterTheIndexGrowsAndAfterRemovalsInAnyOrder) {
    TweenTableList list;
    constexpr int kCount = 3000;
    for (int i = 0; i < kCount; ++i)
        list.PushFront(Named(std::to_string(i)), "id" + std::to_string(i));
    ASSERT_EQ(list.size(), static_cast<std::size_t>(kCount));
    // Every third first, then the rest from the newest down: each removal must leave every other id
    // reachable.
    for (int i = 0; i < kCount; i += 3)
        EXPECT_TRUE(list.RemoveFirstWithId("id" + std::to_string(i)));
    for (int i = kCount - 1; i >= 0; --i) {
        if (i % 3 == 0) {
            // The 1000 multiples of 3 are already gone, so asking for them again must report false
            // while the other 2000 are still being removed.
            EXPECT_FALSE(list.RemoveFirstWithId("id" + std::to_string(i)));
        } else {
            EXPECT_TRUE(list.RemoveFirstWithId("id" + std::to_string(i))) << i;
        }
    }
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.begin(), list.end());
}

TEST(TweenTableListTest, ClearEmptiesTheListAndLetsItFillAgain) {
    TweenTableList list;
    for (int i = 0; i < 20; ++i)
        list.PushFront(Named(std::to_string(i)), "id" + std::to_string(i % 5));
    list.Clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.begin(), list.end());
    EXPECT_FALSE(list.RemoveFirstWithId("id1"));
    list.PushFront(Named("x"), "id1");
    list.PushFront(Named("y"), "id2");
    EXPECT_EQ(Names(list), (std::vector<std::string>{"y", "x"}));
    // This must find x, the one table pushed under the id since the clear, and leave y in place.
    EXPECT_TRUE(list.RemoveFirstWithId("id1"));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"y"}));
}

}  // namespace
}  // namespace fern::libs
