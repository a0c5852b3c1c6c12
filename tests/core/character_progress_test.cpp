#include "core/character_progress.h"

#include <gtest/gtest.h>

#include "core/companion_slot.h"
#include "core/keys.h"
#include "platform/persistence/player_prefs.h"
#include "tests/support/engine_fixture.h"

namespace fern::core {
namespace {

using platform::PlayerPrefs;

class CharacterProgressTest : public test::EngineTest {};

TEST_F(CharacterProgressTest, FirstRunReadsEmptySlotsNoBattleCompanionAndAFreeDraw) {
    for (int slot = 1; slot <= 3; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(CharacterProgress::GetSlotKind(slot), 0);
        EXPECT_EQ(CharacterProgress::GetSlotGrade(slot), 1);
        EXPECT_EQ(CharacterProgress::GetSlotLevel(slot), 1);
    }
    EXPECT_EQ(CharacterProgress::GetBattleSlot(), 0);
    EXPECT_EQ(CharacterProgress::GetBattleKind(), 0);
    EXPECT_FLOAT_EQ(CharacterProgress::GetBattleGrade(), 1.0f);
    EXPECT_FLOAT_EQ(CharacterProgress::GetBattleGradeFactor(), 1.0f);
    EXPECT_FALSE(CharacterProgress::IsFirstDrawDone());
    EXPECT_FALSE(CharacterProgress::IsMarkerSeen());
    EXPECT_EQ(CharacterProgress::FirstFreeSlot(), 1);
    EXPECT_EQ(log().CountAtLeast(platform::LogLevel::Warning), 0);
}

TEST_F(CharacterProgressTest, FreeSlotSearchTakesTheFirstEmptySlot) {
    struct Case {
        int kinds[3];
        int firstFree;
    };
    constexpr Case cases[] = {
        {{0, 0, 0}, 1}, {{2, 0, 0}, 2}, {{2, 0, 5}, 2}, {{2, 4, 0}, 3}, {{0, 4, 5}, 1}, {{2, 4, 5}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kinds[0] << c.kinds[1] << c.kinds[2]);
        for (int slot = 1; slot <= 3; ++slot)
            CharacterProgress::SetSlotKind(slot, c.kinds[slot - 1]);
        EXPECT_EQ(CharacterProgress::FirstFreeSlot(), c.firstFree);
    }
}

TEST_F(CharacterProgressTest, ClearedSlotKeepsItsGradeAndANewCompanionStartsAtLevelOne) {
    CharacterProgress::AddCompanion(3, 2);
    CharacterProgress::UpgradeSlotLevel(1);
    CharacterProgress::UpgradeSlotLevel(1);
    EXPECT_EQ(CharacterProgress::GetSlotLevel(1), 3);

    CharacterProgress::ClearSlot(1);
    EXPECT_EQ(CharacterProgress::GetSlotKind(1), 0);
    EXPECT_EQ(CharacterProgress::GetSlotLevel(1), 1);
    EXPECT_EQ(CharacterProgress::GetSlotGrade(1), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::CompanionSlotLevel(CompanionSlot::CompanionSlot1), -1), 0);

    CharacterProgress::AddCompanion(6, 3);
    EXPECT_EQ(CharacterProgress::GetSlotKind(1), 6);
    EXPECT_EQ(CharacterProgress::GetSlotGrade(1), 3);
    EXPECT_EQ(CharacterProgress::GetSlotLevel(1), 1);
}

TEST_F(CharacterProgressTest, AddingWithNoFreeSlotChangesNothing) {
    for (int slot = 1; slot <= 3; ++slot)
        CharacterProgress::AddCompanion(slot, slot);
    const auto before = PlayerPrefs::Store().Get(Keys::CompanionSlotKind(CompanionSlot::CompanionSlot3));

    CharacterProgress::AddCompanion(7, 3);

    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(CharacterProgress::GetSlotKind(slot), slot);
        EXPECT_EQ(CharacterProgress::GetSlotGrade(slot), slot);
    }
    EXPECT_EQ(PlayerPrefs::Store().Get(Keys::CompanionSlotKind(CompanionSlot::CompanionSlot3)), before);
    // A slot 0 would have keys made of the suffixes alone.
    EXPECT_FALSE(PlayerPrefs::HasKey(Keys::companionKindSuffix));
    EXPECT_FALSE(PlayerPrefs::HasKey(Keys::companionGradeSuffix));
    EXPECT_TRUE(log().Contains("no free slot"));
}

TEST_F(CharacterProgressTest, GradeFactorFollowsTheStoredBattleGrade) {
    struct Case {
        float stored;
        float grade;
        float factor;
    };
    for (const Case& c :
         {Case{0.0f, 1.0f, 1.0f}, Case{1.0f, 1.0f, 1.0f}, Case{2.0f, 2.0f, 1.5f}, Case{3.0f, 3.0f, 2.0f}}) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::SetFloat(Keys::battleCompanionGradeKey, c.stored);
        EXPECT_FLOAT_EQ(CharacterProgress::GetBattleGrade(), c.grade);
        EXPECT_FLOAT_EQ(CharacterProgress::GetBattleGradeFactor(), c.factor);
    }
}

TEST_F(CharacterProgressTest, BattleCompanionLevelIsLiveAndItsGradeTheCopyTakenWhenChosen) {
    CharacterProgress::AddCompanion(1, 1);
    CharacterProgress::AddCompanion(4, 2);
    CharacterProgress::SetBattleSlot(2);
    CharacterProgress::SetBattleGrade(static_cast<float>(CharacterProgress::GetSlotGrade(2)));
    CharacterProgress::SetBattleKind(CharacterProgress::GetSlotKind(2));

    CharacterProgress::UpgradeSlotLevel(2);

    EXPECT_EQ(CharacterProgress::GetSlotLevel(CharacterProgress::GetBattleSlot()), 2);
    EXPECT_FLOAT_EQ(CharacterProgress::GetBattleGrade(), 2.0f);
    EXPECT_EQ(CharacterProgress::GetBattleKind(), 4);
}

TEST_F(CharacterProgressTest, FlagsAreStoredOnce) {
    CharacterProgress::SetFirstDrawDone();
    CharacterProgress::SetMarkerSeen();
    EXPECT_TRUE(CharacterProgress::IsFirstDrawDone());
    EXPECT_TRUE(CharacterProgress::IsMarkerSeen());
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::companionFirstDrawDoneKey), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::companionMarkerSeenKey), 1);
}

TEST_F(CharacterProgressTest, UnknownSlotReadsAsAnEmptySlotAndWritesNothing) {
    for (int slot : {0, 4, -1}) {
        SCOPED_TRACE(slot);
        log().Clear();
        CharacterProgress::SetSlotKind(slot, 2);
        CharacterProgress::SetSlotGrade(slot, 2);
        CharacterProgress::UpgradeSlotLevel(slot);
        CharacterProgress::ClearSlot(slot);
        EXPECT_EQ(CharacterProgress::GetSlotKind(slot), 0);
        EXPECT_EQ(CharacterProgress::GetSlotGrade(slot), 1);
        EXPECT_EQ(CharacterProgress::GetSlotLevel(slot), 1);
        EXPECT_TRUE(log().Contains("no companion slot " + std::to_string(slot)));
    }
    CharacterProgress::SetBattleSlot(5);
    EXPECT_EQ(CharacterProgress::GetBattleSlot(), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey(Keys::battleCompanionSlotKey));
}

TEST_F(CharacterProgressTest, UnknownOrDamagedCompanionValuesReadAsTheDefaults) {
    struct Case {
        std::string key;
        int stored;
        int (*read)();
        int expected;
    };
    const Case cases[] = {
        {Keys::CompanionSlotKind(CompanionSlot::CompanionSlot2), 99,
         [] { return CharacterProgress::GetSlotKind(2); }, 0},
        {Keys::CompanionSlotKind(CompanionSlot::CompanionSlot2), -3,
         [] { return CharacterProgress::GetSlotKind(2); }, 0},
        {Keys::CompanionSlotGrade(CompanionSlot::CompanionSlot2), 4,
         [] { return CharacterProgress::GetSlotGrade(2); }, 1},
        {Keys::CompanionSlotLevel(CompanionSlot::CompanionSlot2), -2,
         [] { return CharacterProgress::GetSlotLevel(2); }, 1},
        {std::string(Keys::battleCompanionKindKey), 8, [] { return CharacterProgress::GetBattleKind(); }, 0},
        {std::string(Keys::battleCompanionSlotKey), 9, [] { return CharacterProgress::GetBattleSlot(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " = " + std::to_string(c.stored));
        log().Clear();
        PlayerPrefs::SetInt(c.key, c.stored);
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_TRUE(log().Contains("CharacterProgress"));
        // Nothing saved is lost by reading it.
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.stored);
    }
    PlayerPrefs::SetFloat(Keys::battleCompanionGradeKey, 7.5f);
    EXPECT_FLOAT_EQ(CharacterProgress::GetBattleGrade(), 1.0f);
    // The grade is a real; a whole number there is damage, not grade 2.
    log().Clear();
    PlayerPrefs::SetInt(Keys::battleCompanionGradeKey, 2);
    EXPECT_FLOAT_EQ(CharacterProgress::GetBattleGrade(), 1.0f);
    EXPECT_TRUE(log().Contains(std::string(Keys::battleCompanionGradeKey)));
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::battleCompanionGradeKey), 2);

    log().Clear();
    CharacterProgress::SetSlotKind(1, 8);
    CharacterProgress::SetSlotGrade(1, 0);
    CharacterProgress::SetBattleKind(-1);
    CharacterProgress::SetBattleGrade(0.5f);
    EXPECT_EQ(log().Count("nothing stored"), 4);
    EXPECT_FALSE(PlayerPrefs::HasKey(Keys::CompanionSlotKind(CompanionSlot::CompanionSlot1)));
}

struct Recorder {
    inline static int phases = 0;
    inline static std::vector<std::pair<int, bool>> removed;
    static void OnPhase() { ++phases; }
    static void OnRemoved(int slot, bool cleared) { removed.emplace_back(slot, cleared); }
};

TEST_F(CharacterProgressTest, RaisesReachSubscribersAndNothingElse) {
    Recorder::phases = 0;
    Recorder::removed.clear();
    CharacterProgress::RaiseCompanionPhaseStarted();
    EXPECT_EQ(Recorder::phases, 0);

    CharacterProgress::CompanionPhaseStarted.Add(&Recorder::OnPhase);
    CharacterProgress::CompanionRemoved.Add(&Recorder::OnRemoved);
    CharacterProgress::RaiseCompanionPhaseStarted();
    CharacterProgress::RaiseCompanionRemoved(2, false);
    CharacterProgress::RaiseCompanionRemoved(2, true);
    CharacterProgress::CompanionPhaseStarted.Remove(&Recorder::OnPhase);
    CharacterProgress::RaiseCompanionPhaseStarted();

    EXPECT_EQ(Recorder::phases, 1);
    EXPECT_EQ(Recorder::removed, (std::vector<std::pair<int, bool>>{{2, false}, {2, true}}));
}

TEST_F(CharacterProgressTest, CompanionXpBonusLivesInMemoryUntilReset) {
    EXPECT_FLOAT_EQ(CharacterProgress::CompanionXpBonus::Get(), 0.0f);
    CharacterProgress::CompanionXpBonus::Set(20.0f);
    EXPECT_FLOAT_EQ(CharacterProgress::CompanionXpBonus::Get(), 20.0f);
    CharacterProgress::CompanionXpBonus::Reset();
    EXPECT_FLOAT_EQ(CharacterProgress::CompanionXpBonus::Get(), 0.0f);

    CharacterProgress::CompanionXpBonus::Set(20.0f);
    RestartEngine();
    EXPECT_FLOAT_EQ(CharacterProgress::CompanionXpBonus::Get(), 0.0f);
}

}  // namespace
}  // namespace fern::core
