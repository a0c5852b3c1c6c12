/*
 * Checks enemy turns for kinds that end at once, walk up before striking or rush on a full gauge.
 * The table rows go through the shared ExpectTurn, with two draws where the attack picks its hero
 * a second time. The remaining tests look at the hand-over between queued enemies, the idler on a
 * full gauge and the effect of the charger's special.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/enemy_kind06.h"
#include "battle/enemy_kind07.h"
#include "battle/enemy_kind08.h"
#include "content/enemy_prefabs.h"
#include "tests/battle/enemy_kind_fixture.h"

namespace fern::battle {
namespace {

using content::EnemyPrefabs;
using KindTurn = test::EnemyTurnCase;
using HeroLosses = std::vector<int>;

class MiddleKindsTurnTest : public test::EnemyKindTest, public testing::WithParamInterface<KindTurn> {};

// With frames of 0.125 s, the walk-up of 0.3 s plus the hit at 0.25 s makes 0.55 s, which falls in
// frame 5. The charger's special lands one frame earlier.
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
                             4}));

class MiddleKindsTest : public test::EnemyKindTest {};

// Three idlers make the hand-over visible: each must pass control to the next, and only the last
// may open the player phase, giving a count of one and not three.
TEST_F(MiddleKindsTest, IdlersInTheQueueHandOnAtOnceAndTheLastEndsThePhaseOnce) {
    LoadEnemies(EnemyPrefabs::sprout, 3);
    StartEnemyPhase();
    // Nothing has stepped the battle so far, so the whole queue has to drain within the
    // StartEnemyPhase call.
    EXPECT_EQ(PlayerPhases(), 1);
    EXPECT_TRUE(Manager()->actionQueue.empty());
    RunBattleSeconds(2.0f);
    // Running on shows that no idler ends its turn again later.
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
    // Both draws are given because the special picks its hero again: the first serves the turn's
    // own choice, the second the re-pick.
    StartEnemyPhase({0.0f, 0.0f});
    // Frame 4 is where the table expects the special to land, so the effect is counted on the
    // frame of the hit.
    RunFrames(4, kFrame);
    EXPECT_EQ(CountObjectsNamed("Spark"), 1);
}

}  // namespace
}  // namespace fern::battle
