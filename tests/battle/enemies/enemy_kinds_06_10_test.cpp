/*
 * Plays enemy turns of kinds 06 to 10 in a test battle and checks the heroes' losses, the gauge
 * and the end of the phase. Plain turns are table rows handed to ExpectTurn of the shared fixture;
 * summoning, freezing, queueing and sounds have tests of their own. Scripted random draws fix the
 * choices: a hero draw of 0, 1 or 2 picks hero 1, 2 or 3. State such as a full gauge has to be set
 * after the enemy is loaded and before StartEnemyPhase, because some turns are over before that
 * call returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/enemies/enemy_kind06.h"
#include "battle/enemies/enemy_kind07.h"
#include "battle/enemies/enemy_kind08.h"
#include "battle/enemies/enemy_kind09.h"
#include "battle/enemies/enemy_kind10.h"
#include "battle/enemies/enemy_names.h"
#include "battle/units/object_lists.h"
#include "content/enemy_prefabs.h"
#include "core/hit_info.h"
#include "tests/battle/enemies/enemy_kind_fixture.h"
#include "tests/support/case_names.h"

namespace fern::battle {
namespace {

using content::EnemyPrefabs;
using KindTurn = test::EnemyTurnCase;
using HeroLosses = std::vector<int>;

// A row gives the label, prefab, full gauge or not, scripted draws, loss of each hero, gauge
// afterwards, frame of the hit (0 where nobody is hit) and, in some rows, a function that prepares
// the enemy. With frames of 0.125 s the walker's hit at 0.3 + 0.25 = 0.55 s falls in frame 5.
class MiddleKindsTurnTest : public test::EnemyKindTest, public testing::WithParamInterface<KindTurn> {};

TEST_P(MiddleKindsTurnTest, LandsItsHitsOnTheKeyedEventsAndEndsTheTurnOnce) {
    ExpectTurn(GetParam());
}

// The walkers step up for 0.3 s before their attack, whose hit is keyed 0.25 s in.
INSTANTIATE_TEST_SUITE_P(
    Kinds06To10, MiddleKindsTurnTest,
    testing::Values(KindTurn{"idler: ends at once", EnemyPrefabs::sprout, false, {0.0f}, {0, 0, 0}, 0.0f, 0},
                    // The walk re-picks its hero: TakeTurn chose hero 1, the routine hero 3.
                    KindTurn{"walker strikes a re-picked hero",
                             EnemyPrefabs::goblin,
                             false,
                             {0.0f, 2.0f},
                             {0, 0, 10},
                             0.0f,
                             5},
                    KindTurn{"walker on a full gauge walks up again, gauge untouched",
                             EnemyPrefabs::goblin,
                             true,
                             {0.0f, 1.0f},
                             {0, 10, 0},
                             100.0f,
                             5},
                    KindTurn{"charger walk-up feeds the gauge",
                             EnemyPrefabs::charger,
                             false,
                             {0.0f, 0.0f},
                             {10, 0, 0},
                             25.0f,
                             5},
                    KindTurn{"charger special rushes a re-picked hero",
                             EnemyPrefabs::charger,
                             true,
                             {0.0f, 1.0f},
                             {0, 10, 0},
                             0.0f,
                             4}),
    test::LabelCaseName{});

class MiddleKindsTest : public test::EnemyKindTest {};

TEST_F(MiddleKindsTest, IdlersInTheQueueHandOnAtOnceAndTheLastEndsThePhaseOnce) {
    LoadEnemies(EnemyPrefabs::sprout, 3);
    StartEnemyPhase();
    // No battle time has run yet, so all three turns must have been handed on inside the call that
    // started the phase.
    EXPECT_EQ(PlayerPhases(), 1);
    EXPECT_TRUE(Manager()->actionQueue.empty());
    RunBattleSeconds(2.0f);
    // Running on would show a late callback ending the phase a second time.
    EXPECT_EQ(PlayerPhases(), 1);
}

// An idler has no special: on a full gauge it used to idle and hold the enemy phase for ever.
TEST_F(MiddleKindsTest, IdlerOnAFullGaugeEndsItsTurn) {
    EnemyUnit* sprout = Load<EnemyKind06>(EnemyPrefabs::sprout);
    sprout->gauge = EnemyUnit::gaugeFull;
    StartEnemyPhase();
    EXPECT_EQ(PlayerPhases(), 1);
}

TEST_F(MiddleKindsTest, ChargerSpecialStrikesWithTheSparkEffect) {
    Load<EnemyKind08>(EnemyPrefabs::charger)->gauge = EnemyUnit::gaugeFull;
    // The first draw picks the hero of the turn, the second the hero that the rush picks again.
    StartEnemyPhase({0.0f, 0.0f});
    // The table above puts this special's hit in frame 4, so the effect is looked for right there.
    RunFrames(4, kFrame);
    EXPECT_EQ(CountObjectsNamed("Spark"), 1);
}

// Puts the summoner past its first special, which is the summons, so that a later draw can choose
// the big shot instead. The cast gives null for another kind, so pair this only with summoner
// rows.
void SummonerSummoned(EnemyUnit* enemy) {
    dynamic_cast<EnemyKind09*>(enemy)->firstSpecialDone = true;
}

// Same step for the frost lord: its first special is the opener, and only after that does the
// second draw decide, 69 for the freezing strike and 70 for the opener again. Needs an
// EnemyKind10.
void FrostLordOpened(EnemyUnit* enemy) {
    dynamic_cast<EnemyKind10*>(enemy)->firstSpecialDone = true;
}

// Rows instantiated for this suite run under it alone. A shot lands at 0.375 + 0.3 = 0.675 s,
// after frame 5 ends at 0.625 s, hence the 6 in the shot rows.
class CasterKindsTurnTest : public test::EnemyKindTest, public testing::WithParamInterface<KindTurn> {};

TEST_P(CasterKindsTurnTest, LandsItsHitsOnTheKeyedEventsAndEndsTheTurnOnce) {
    ExpectTurn(GetParam());
}

// Shots leave at 0.375 s and land 0.3 s later (frame 6); the caster ends its turn half a second after.
INSTANTIATE_TEST_SUITE_P(
    Kinds09And10, CasterKindsTurnTest,
    testing::Values(
        KindTurn{"caster shot", EnemyPrefabs::summoner, false, {0.0f}, {10, 0, 0}, 25.0f, 6},
        KindTurn{
            "caster's first special summons", EnemyPrefabs::summoner, true, {0.0f, 0.0f}, {0, 0, 0}, 0.0f, 0},
        KindTurn{"later special, draw 49: big shot",
                 EnemyPrefabs::summoner,
                 true,
                 {1.0f, 49.0f},
                 {0, 100, 0},
                 0.0f,
                 6,
                 &SummonerSummoned},
        KindTurn{"frost attack", EnemyPrefabs::frostKnight, false, {0.0f}, {10, 0, 0}, 25.0f, 4},
        KindTurn{"frost special A", EnemyPrefabs::frostGuard, true, {0.0f}, {10, 0, 0}, 0.0f, 4},
        // The leap's shot goes at a hero drawn at the hit key, from the field centre.
        KindTurn{"leaper special B", EnemyPrefabs::frostLeaper, true, {0.0f, 1.0f}, {0, 20, 0}, 0.0f, 7},
        KindTurn{
            "frost lord's freezing attack", EnemyPrefabs::frostLord, false, {0.0f}, {10, 0, 0}, 25.0f, 4},
        KindTurn{"frost lord's first special: the opener",
                 EnemyPrefabs::frostLord,
                 true,
                 {0.0f},
                 {0, 0, 0},
                 0.0f,
                 0},
        KindTurn{"later, draw 69: freezing strike",
                 EnemyPrefabs::frostLord,
                 true,
                 {0.0f, 69.0f},
                 {30, 0, 0},
                 0.0f,
                 4,
                 &FrostLordOpened},
        KindTurn{"later, draw 70: the opener",
                 EnemyPrefabs::frostLord,
                 true,
                 {0.0f, 70.0f},
                 {0, 0, 0},
                 0.0f,
                 0,
                 &FrostLordOpened}),
    test::LabelCaseName{});

// The draw chooses the prefab, and summoned is the number of objects expected under the name in
// kind. That name is a view, so a row must point at text that outlives the tests, such as a
// literal.
struct SummonCase {
    int freeSlots;
    float draw;
    int summoned;
    std::string_view kind;
};

class CasterSummonTest : public test::EnemyKindTest, public testing::WithParamInterface<SummonCase> {};

// Five of the first prefab on a draw of 49 or less, two of the second otherwise, into free slots only.
TEST_P(CasterSummonTest, FillsFreeSlotsWithTheDrawnPrefab) {
    const SummonCase& c = GetParam();
    // The last argument is the number of slots left free for the summons.
    LoadEnemies(EnemyPrefabs::summoner, 1, 3, c.freeSlots);
    Enemy(0)->gauge = EnemyUnit::gaugeFull;
    // The first draw goes to the choice of hero, so the one under test has to come second.
    StartEnemyPhase({0.0f, c.draw});
    RunBattleSeconds(2.0f);
    EXPECT_EQ(CountObjectsNamed(c.kind), c.summoned);
    EXPECT_EQ(PlayerPhases(), 1);
    // The special spends the full gauge, also when there was no room for every summoned enemy.
    EXPECT_FLOAT_EQ(Enemy(0)->gauge, 0.0f);
}

// 49 and 50 lie on the two sides of the limit. In the third row five sprouts are due but two slots
// are free, so two appear.
INSTANTIATE_TEST_SUITE_P(Kind09, CasterSummonTest,
                         testing::Values(SummonCase{5, 49.0f, 5, "Sprout"}, SummonCase{5, 50.0f, 2, "Bowman"},
                                         SummonCase{2, 49.0f, 2, "Sprout"}),
                         [](const testing::TestParamInfo<SummonCase>& param) {
                             // The cast keeps the name short, since to_string would write the
                             // float as 49.000000. Slots and draw together must differ between
                             // rows, because GoogleTest rejects duplicate parameter names.
                             return test::CaseName(std::to_string(param.param.freeSlots) +
                                                   " free slots draw " +
                                                   std::to_string(static_cast<int>(param.param.draw)));
                         });

TEST_F(MiddleKindsTest, CasterSpeaksOnEveryHitItTakesDodgedOrNot) {
    EnemyUnit* caster = Load<EnemyKind09>(EnemyPrefabs::summoner);
    // With a chance of 100 the hit is dodged without a scripted draw.
    caster->dodgeChance = 100.0f;
    lines.clear();
    core::HitInfo hit(core::HitInfo::damageKind);
    hit.amount = 5;
    caster->ReceiveHit(hit);
    // The dodge is visible in the record itself, whose amount goes from 5 to 0.
    EXPECT_EQ(hit.amount, 0) << "dodged";
    EXPECT_EQ(CountLines("sfx " + std::string(EnemyNames::hurtClip)), 1);
}

// The lists start empty, and the draw of 2 sends the freezing attack at hero 3. When the player
// phase refills canAct, hero 1 must be back in it and hero 3 must not.
TEST_F(MiddleKindsTest, FrozenHeroSitsOutTheNextPlayerPhase) {
    LoadEnemies(EnemyPrefabs::frostLord);
    // Every hero has had its turn.
    Roster()->canAct.clear();
    Roster()->turnQueue.clear();
    StartEnemyPhase({2.0f});
    RunBattleSeconds(2.0f);
    // Asserted first, since the checks on canAct mean nothing until the player phase has begun.
    ASSERT_EQ(PlayerPhases(), 1);
    EXPECT_FALSE(ObjectLists::Contains(Roster()->canAct, Hero(3)->gameObject()));
    // Without this check an empty list would pass the one above.
    EXPECT_TRUE(ObjectLists::Contains(Roster()->canAct, Hero(1)->gameObject()));
    EXPECT_EQ(CountObjectsNamed("Release"), 1) << "the freezing attack's hit effect";
}

// A variant with no special used to idle on a full gauge and hold the enemy phase for ever.
TEST_F(MiddleKindsTest, FrostKnightOfAnUnknownVariantEndsItsSpecialTurn) {
    auto* knight = Load<EnemyKind10>(EnemyPrefabs::frostKnight);
    // The cast makes a variant that has no special, while the full gauge still sends the turn down
    // the special path.
    knight->variant = static_cast<Kind10Variant>(4);
    knight->gauge = EnemyUnit::gaugeFull;
    StartEnemyPhase();
    EXPECT_EQ(PlayerPhases(), 1);
}

}  // namespace
}  // namespace fern::battle
