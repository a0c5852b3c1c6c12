/*
 * Pins the number, text and order of the rows in the name tables that platform::EnumNames holds
 * for the game's enums. ExpectTable walks one table beside a list written out by hand, so
 * renaming, renumbering, adding, removing or moving a member fails until the list is changed too.
 * A second test ties companionKindCount to the length of the CompanionKind table.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "core/companion_grade.h"
#include "core/companion_kind.h"
#include "core/companion_slot.h"
#include "core/hero_saved_value.h"
#include "core/hero_type.h"
#include "core/item_kind.h"
#include "core/notice_kind.h"
#include "core/skill_slot.h"
#include "core/stage_backdrop.h"
#include "core/stage_music.h"

namespace fern::core {
namespace {

using NameRow = std::pair<int, const char*>;

// The whole table, value and text, in order: these texts are in players' saved preference keys and in
// object and clip names, so none may change.
template <class E>
void ExpectTable(std::initializer_list<NameRow> expected) {
    const auto& members = platform::EnumNames<E>::members();
    // A failed size check returns from this helper before the loop, so members[i] can't run past
    // the end of a shorter table. It leaves just the helper, and the calling test goes on with its
    // next enum.
    ASSERT_EQ(members.size(), expected.size());
    std::size_t i = 0;
    for (const NameRow& row : expected) {
        // Puts the expected text in the failure message, as the two comparisons below would
        // otherwise not tell which row broke.
        SCOPED_TRACE(row.second);
        EXPECT_EQ(static_cast<int>(members[i].value), row.first);
        EXPECT_EQ(members[i].name, row.second);
        ++i;
    }
}

TEST(EnumNamesTest, StoredAndSceneNamesStayAsShipped) {
    // Hero numbers start at 1 here, while tables such as ItemKind start at 0, so a row's position
    // can't stand in for its value.
    ExpectTable<HeroType>({{1, "Hero1"}, {2, "Hero2"}, {3, "Hero3"}, {4, "Hero4"}});
    ExpectTable<HeroSavedValue>({{0, "LevelIndex"},
                                 {1, "Experience"},
                                 {2, "SpentStrength"},
                                 {3, "SpentAgility"},
                                 {4, "SpentIntellect"},
                                 {5, "SpentVitality"},
                                 {6, "UnspentPoints"}});
    ExpectTable<SkillSlot>({{1, "Skill1"}, {2, "Skill2"}, {3, "Skill3"}});
    ExpectTable<ItemKind>(
        {{0, "HealSmall"}, {1, "HealMedium"}, {2, "HealLarge"}, {3, "RageFill"}, {4, "Revive"}});
    ExpectTable<CompanionKind>({{0, "None"},
                                {1, "Companion1"},
                                {2, "Companion2"},
                                {3, "Companion3"},
                                {4, "Companion4"},
                                {5, "Companion5"},
                                {6, "Companion6"},
                                {7, "Companion7"}});
    ExpectTable<CompanionGrade>({{1, "Grade1"}, {2, "Grade2"}, {3, "Grade3"}});
    ExpectTable<CompanionSlot>({{1, "CompanionSlot1"}, {2, "CompanionSlot2"}, {3, "CompanionSlot3"}});
    ExpectTable<NoticeKind>({{0, "BagFull"},
                             {1, "RespecCoinsShort"},
                             {2, "GemsShort"},
                             {3, "FormationEmpty"},
                             {4, "Reserved"},
                             {5, "TokensShort"},
                             {6, "NoNetwork"},
                             {7, "CompanionSlotsFull"}});
    ExpectTable<StageMusic>({{0, "BattleTheme1"}, {1, "BattleTheme2"}, {2, "BattleTheme3"}});
    ExpectTable<StageBackdrop>({{0, "Meadow"}, {1, "Forest"}, {2, "Cavern"}, {3, "Castle"}});
}

TEST(EnumNamesTest, CompanionKindCountMatchesItsTable) {
    // The table has eight rows, 0 to 7, and None is one of them, so the constant has to be 7.
    EXPECT_EQ(companionKindCount + 1, static_cast<int>(platform::EnumNames<CompanionKind>::members().size()))
        << "every kind but None";
}

}  // namespace
}  // namespace fern::core
