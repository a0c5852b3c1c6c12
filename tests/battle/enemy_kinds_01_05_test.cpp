/*
 * Plays enemy turns for the first two enemy kinds and checks who loses how much, what the gauge
 * holds afterwards and that the turn ends once. A table of cases feeds one parameterised test, and
 * the shared fixture's ExpectTurn plays each row. Two further fixtures cover what a row cannot
 * express: the ogre's shared roll with its camera shake, and variants that have no attack. In
 * those tests the unit is loaded and altered first and the phase started afterwards, so the turn
 * sees the altered values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/camera_shaker.h"
#include "battle/enemy_kind01.h"
#include "battle/enemy_kind02.h"
#include "battle/enemy_names.h"
#include "content/enemy_prefabs.h"
#include "content/enemy_skeletons.h"
#include "platform/objects/game_object.h"
#include "tests/battle/enemy_kind_fixture.h"

namespace fern::battle {
namespace {

using content::EnemyPrefabs;
using content::EnemySkeletons;
using HeroLosses = std::vector<int>;

// Each row gives the prefab, whether the gauge starts full, the random draws, the three heroes'
// losses, the gauge afterwards and the landing frame. A strike on a full gauge of 100 that adds 25
// therefore expects 125.
class FirstKindsTurnTest : public test::EnemyKindTest,
                           public testing::WithParamInterface<test::EnemyTurnCase> {};

TEST_P(FirstKindsTurnTest, LandsItsHitsOnTheKeyedEventsAndEndsTheTurnOnce) {
    ExpectTurn(GetParam());
}

// Hook for the two later-special rows: with the first special marked as done, the second draw
// decides. A draw of 50 puts 60 on one hero, while 49 still gives the sweep of 30 each.
void OgreSpecialDone(EnemyUnit* enemy) {
    // The cast result is used unchecked, so this hook fits only rows whose prefab carries an
    // EnemyKind02.
    dynamic_cast<EnemyKind02*>(enemy)->firstSpecialDone = true;
}

using KindTurn = test::EnemyTurnCase;

// Melee keys land at 0.5 s (frame 4); shots leave at 0.375 s and land 0.3 s later (frame 6).
INSTANTIATE_TEST_SUITE_P(
    Kinds01And02, FirstKindsTurnTest,
    testing::Values(
        KindTurn{"striker strike", EnemyPrefabs::raider, false, {0.0f}, {10, 0, 0}, 25.0f, 4},
        // The same strike on a full gauge: it feeds the gauge and never resets it.
        KindTurn{"striker special", EnemyPrefabs::raider, true, {1.0f}, {0, 10, 0}, 125.0f, 4},
        KindTurn{
            "archer volley: one shot per emitter", EnemyPrefabs::archer, false, {0.0f}, {30, 0, 0}, 75.0f, 6},
        KindTurn{"archer heavy volley", EnemyPrefabs::archer, true, {2.0f}, {0, 0, 60}, 0.0f, 6},
        KindTurn{"duelist strike", EnemyPrefabs::duelist, false, {0.0f}, {10, 0, 0}, 25.0f, 4},
        KindTurn{"duelist special strike", EnemyPrefabs::duelist, true, {0.0f}, {10, 0, 0}, 0.0f, 4},
        KindTurn{"brawler third strike", EnemyPrefabs::brawler, false, {0.0f}, {10, 0, 0}, 25.0f, 4},
        KindTurn{"brawler special strike", EnemyPrefabs::brawler, true, {0.0f}, {10, 0, 0}, 0.0f, 4},
        // Two blows on every hero, one roll each; only the first feeds the gauge (integer 0).
        KindTurn{"ogre attack", EnemyPrefabs::ogre, false, {0.0f}, {20, 20, 20}, 25.0f, 3},
        // The first special is the sweep whatever the draw; its second blow hits twice as hard.
        KindTurn{"ogre first special", EnemyPrefabs::ogre, true, {0.0f}, {30, 30, 30}, 0.0f, 3},
        KindTurn{"ogre later special, draw 50",
                 EnemyPrefabs::ogre,
                 true,
                 {1.0f, 50.0f},
                 {0, 60, 0},
                 0.0f,
                 4,
                 &OgreSpecialDone},
        KindTurn{"ogre later special, draw 49",
                 EnemyPrefabs::ogre,
                 true,
                 {1.0f, 49.0f},
                 {30, 30, 30},
                 0.0f,
                 3,
                 &OgreSpecialDone}));

class FirstKindsTest : public test::EnemyKindTest {};

TEST_F(FirstKindsTest, OgreBlowGivesEveryHeroTheSameRollAndShakesTheCameraHard) {
    auto* ogre = Load<EnemyKind02>(EnemyPrefabs::ogre);
    // A wide range makes separate rolls per hero very likely to differ, so equal losses point to
    // one shared roll.
    ogre->damage = {10.0f, 40.0f};
    platform::GameObject* camera = platform::GameObject::Find("Main Camera");
    const platform::Vector3 rest = camera->transform()->position();
    StartEnemyPhase();
    // Stops on the frame of the first blow, before the second can add to the losses.
    RunFrames(FrameOf(EnemySkeletons::shotTime), kFrame);
    const HeroLosses first = Losses();
    EXPECT_GT(first[0], 0);
    EXPECT_EQ(first[1], first[0]);
    EXPECT_EQ(first[2], first[0]);
    float widest = 0.0f;
    // Keeps the largest offset of four frames, because a shake may pass close to the rest position
    // on any one of them.
    for (int frame = 0; frame < 4; ++frame) {
        Step(kFrame);
        widest = std::max(widest, std::fabs(camera->transform()->position().x - rest.x));
    }
    EXPECT_GT(widest, CameraShaker::smallAmount.x) << "the large shake, not the small one";
}

struct Kind01OutOfRangeCase {
    int variant;
    bool gaugeFull;
};

class FirstKindsOutOfRangeTest : public test::EnemyKindTest,
                                 public testing::WithParamInterface<Kind01OutOfRangeCase> {};

// A variant with no attack used to leave the enemy idling and the battle waiting for ever.
TEST_P(FirstKindsOutOfRangeTest, VariantWithoutAnAttackEndsItsTurnAtOnce) {
    auto* unit = Load<EnemyKind01>(EnemyPrefabs::raider);
    unit->variant = GetParam().variant;
    // The two rows cover both ways into the turn, variant 4 on a normal gauge and variant -1 on a
    // full one.
    if (GetParam().gaugeFull) unit->gauge = EnemyUnit::gaugeFull;
    StartEnemyPhase();
    // No frame has run yet, so the turn must end inside StartEnemyPhase itself.
    EXPECT_EQ(PlayerPhases(), 1);
    RunBattleSeconds(2.0f);
    // Still one after two seconds: a delayed second ending would open another player phase and
    // show up here.
    EXPECT_EQ(PlayerPhases(), 1);
    EXPECT_EQ(Losses(), (HeroLosses{0, 0, 0}));
    EXPECT_EQ(unit->skeleton->state().ToString(), BattleNames::idleAnimation);
}

INSTANTIATE_TEST_SUITE_P(Kind01, FirstKindsOutOfRangeTest,
                         testing::Values(Kind01OutOfRangeCase{4, false}, Kind01OutOfRangeCase{-1, true}));

}  // namespace
}  // namespace fern::battle
