/*
 * Plays enemy turns against three heroes and checks the damage, the gauge, the animation and that
 * the player phase opens once. Single turns are table rows handed to ExpectTurn; separate tests
 * cover what a row cannot express, such as several enemies, summons, a second phase or the camera.
 * Scripted draws steer a turn: the first picks the hero, later ones choose between special
 * actions. Small prepare functions cast the unit to its concrete kind and set a field after
 * loading, before the phase starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/effects/camera_shaker.h"
#include "battle/enemies/enemy_kind01.h"
#include "battle/enemies/enemy_kind02.h"
#include "battle/enemies/enemy_kind03.h"
#include "battle/enemies/enemy_kind04.h"
#include "battle/enemies/enemy_kind05.h"
#include "battle/enemies/enemy_kind07.h"
#include "battle/enemies/enemy_names.h"
#include "battle/units/battle_names.h"
#include "content/enemy_prefabs.h"
#include "content/enemy_skeletons.h"
#include "core/hit_info.h"
#include "platform/objects/game_object.h"
#include "tests/battle/enemies/enemy_kind_fixture.h"
#include "tests/support/case_names.h"
#include "tests/support/skeleton_keys.h"

namespace fern::battle {
namespace {

using content::EnemyPrefabs;
using content::EnemySkeletons;
using HeroLosses = std::vector<int>;

class FirstKindsTurnTest : public test::EnemyKindTest,
                           public testing::WithParamInterface<test::EnemyTurnCase> {};

// A row lists three losses because ExpectTurn loads the default three heroes. The gauge column
// follows from 25 for each hit that feeds it: the archer's volley costs 30 in three hits of 10 and
// leaves 75, while the striker's strike on a full gauge of 100 leaves 125.
TEST_P(FirstKindsTurnTest, LandsItsHitsOnTheKeyedEventsAndEndsTheTurnOnce) {
    ExpectTurn(GetParam());
}

// Puts the ogre past its first special, so that the draw after the target decides: 50 strikes the
// one chosen hero for 60, 49 sweeps all three for 30 each. Without the flag the sweep comes
// regardless. The unit must be an EnemyKind02, since the cast result is used directly.
void OgreSpecialDone(EnemyUnit* enemy) {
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
                 &OgreSpecialDone}),
    test::LabelCaseName{});

class FirstKindsTest : public test::EnemyKindTest {};

TEST_F(FirstKindsTest, OgreBlowGivesEveryHeroTheSameRollAndShakesTheCameraHard) {
    auto* ogre = Load<EnemyKind02>(EnemyPrefabs::ogre);
    // A wide range instead of the fixture's fixed 10: equal losses now show that the heroes share
    // one roll, which a fixed roll could not tell.
    ogre->damage = {10.0f, 40.0f};
    platform::GameObject* camera = platform::GameObject::Find("Main Camera");
    // Taken before the phase opens, while the camera is still at rest; the shake is measured as
    // the distance from here.
    const platform::Vector3 rest = camera->transform()->position();
    StartEnemyPhase();
    RunFrames(
        FrameOf(test::KeyTime(EnemySkeletons::Name(2), BattleNames::attackAnimation, BattleNames::hitEvent)),
        kFrame);
    // Read on the frame of the first hit key, so only the first of the ogre's two blows is
    // counted.
    const HeroLosses first = Losses();
    EXPECT_GT(first[0], 0);
    EXPECT_EQ(first[1], first[0]);
    EXPECT_EQ(first[2], first[0]);
    // A shake swings to and fro and a single frame may catch it near the middle, so the largest
    // offset of four frames is kept.
    float widest = 0.0f;
    for (int frame = 0; frame < 4; ++frame) {
        Step(kFrame);
        widest = std::max(widest, std::fabs(camera->transform()->position().x - rest.x));
    }
    EXPECT_GT(widest, CameraShaker::smallAmount.x) << "the large shake, not the small one";
}

// The variant is a plain int so that a row can hold values outside the enum: 4 lies past the last
// variant, -1 below the first.
struct Kind01OutOfRangeCase {
    int variant;
    bool gaugeFull;
};

class FirstKindsOutOfRangeTest : public test::EnemyKindTest,
                                 public testing::WithParamInterface<Kind01OutOfRangeCase> {};

// A variant with no attack used to leave the enemy idling and the battle waiting for ever.
TEST_P(FirstKindsOutOfRangeTest, VariantWithoutAnAttackEndsItsTurnAtOnce) {
    auto* unit = Load<EnemyKind01>(EnemyPrefabs::raider);
    // Replaces the variant that came with the prefab. It has to happen before the phase opens,
    // because the action is chosen as soon as it does.
    unit->variant = static_cast<Kind01Variant>(GetParam().variant);
    if (GetParam().gaugeFull) unit->gauge = EnemyUnit::gaugeFull;
    StartEnemyPhase();
    // No frame has run yet, so the turn must have ended inside the call that opened the phase. The
    // second count, two seconds later, shows that it did not end twice.
    EXPECT_EQ(PlayerPhases(), 1);
    RunBattleSeconds(2.0f);
    EXPECT_EQ(PlayerPhases(), 1);
    EXPECT_EQ(Losses(), (HeroLosses{0, 0, 0}));
    EXPECT_EQ(unit->skeleton->state().ToString(), BattleNames::idleAnimation);
}

INSTANTIATE_TEST_SUITE_P(Kind01, FirstKindsOutOfRangeTest,
                         testing::Values(Kind01OutOfRangeCase{4, false}, Kind01OutOfRangeCase{-1, true}),
                         [](const testing::TestParamInfo<Kind01OutOfRangeCase>& param) {
                             // GoogleTest needs a distinct name for each parameter. The row {-1,
                             // true} becomes the text for a variant below the first plus the gauge
                             // suffix; {4, false} gets no suffix.
                             return test::CaseName(param.param.variant < 0 ? "variant below the first"
                                                                           : "variant past the last") +
                                    (param.param.gaugeFull ? "_gauge_full" : "");
                         });

// Puts the captain past its first summon, which it would otherwise carry out on a full gauge. The
// table's captain row can then reach the special strike with a draw of 49. Only for an
// EnemyKind05.
void CaptainSummoned(EnemyUnit* enemy) {
    dynamic_cast<EnemyKind05*>(enemy)->firstSummonDone = true;
}

// Rows for the third to fifth kinds. The draw that selects a special sits second for the phantom,
// berserker, knight and captain, and third for the elder, chief, thrower, hunter and warlord; the
// others are filled with 0. For the elder, 50 gives the rain and 51 the barrage.
class SummonerKindsTurnTest : public test::EnemyKindTest, public testing::WithParamInterface<KindTurn> {};

// Rows with hit frame 0 are judged by their totals alone. That covers the phantom's summon and the
// berserker's enrage, which cost nothing, and also the boomerang, which costs 50.
TEST_P(SummonerKindsTurnTest, LandsItsHitsOnTheKeyedEventsAndEndsTheTurnOnce) {
    ExpectTurn(GetParam());
}

// The spirits end their turns by a key of their own; the fourth kind draws twice for every special.
INSTANTIATE_TEST_SUITE_P(
    Kinds03To05, SummonerKindsTurnTest,
    testing::Values(
        KindTurn{"spirit attack 0", EnemyPrefabs::wisp, false, {0.0f}, {10, 0, 0}, 25.0f, 4},
        KindTurn{"spirit special 0", EnemyPrefabs::wisp, true, {0.0f}, {10, 0, 0}, 0.0f, 4},
        KindTurn{
            "light attack: three tenths, no gauge", EnemyPrefabs::shade, false, {0.0f}, {3, 0, 0}, 0.0f, 4},
        KindTurn{"double attack", EnemyPrefabs::shade, true, {0.0f}, {20, 0, 0}, 0.0f, 4},
        KindTurn{"hovering shot", EnemyPrefabs::ember, false, {0.0f}, {10, 0, 0}, 25.0f, 6},
        KindTurn{"hovering special resets at once; its shot feeds the gauge",
                 EnemyPrefabs::ember,
                 true,
                 {0.0f},
                 {10, 0, 0},
                 25.0f,
                 6},
        KindTurn{"phantom attack 3", EnemyPrefabs::phantom, false, {0.0f}, {10, 0, 0}, 25.0f, 4},
        KindTurn{"rush through every hero with one roll",
                 EnemyPrefabs::phantom,
                 true,
                 {0.0f, 51.0f},
                 {30, 30, 30},
                 0.0f,
                 4},
        KindTurn{
            "phantom draw 50: the summon", EnemyPrefabs::phantom, true, {0.0f, 50.0f}, {0, 0, 0}, 0.0f, 0},
        KindTurn{"blade strike", EnemyPrefabs::bladeScout, false, {0.0f}, {10, 0, 0}, 25.0f, 4},
        KindTurn{"blade special strike feeds nothing",
                 EnemyPrefabs::bladeScout,
                 true,
                 {0.0f, 0.0f, 0.0f},
                 {10, 0, 0},
                 0.0f,
                 4},
        KindTurn{"berserker draw 51: enrage, gauge reset as it grows",
                 EnemyPrefabs::bladeBerserker,
                 true,
                 {0.0f, 51.0f, 0.0f},
                 {0, 0, 0},
                 0.0f,
                 0},
        KindTurn{"knight heavy strike", EnemyPrefabs::knightBerserker, false, {0.0f}, {10, 0, 0}, 25.0f, 4},
        KindTurn{"knight draw 50: leap strike",
                 EnemyPrefabs::knightBerserker,
                 true,
                 {0.0f, 50.0f, 0.0f},
                 {30, 0, 0},
                 0.0f,
                 4},
        KindTurn{"mage bolt", EnemyPrefabs::mageAdept, false, {0.0f}, {10, 0, 0}, 25.0f, 6},
        KindTurn{"mage barrage: two bolts",
                 EnemyPrefabs::mageAdept,
                 true,
                 {0.0f, 0.0f, 0.0f},
                 {60, 0, 0},
                 0.0f,
                 6},
        KindTurn{"elder draw 50: rain, every hero its own roll 0.3 s on",
                 EnemyPrefabs::mageElder,
                 true,
                 {0.0f, 0.0f, 50.0f},
                 {20, 20, 20},
                 0.0f,
                 6},
        KindTurn{"elder draw 51: barrage",
                 EnemyPrefabs::mageElder,
                 true,
                 {0.0f, 0.0f, 51.0f},
                 {60, 0, 0},
                 0.0f,
                 6},
        KindTurn{"brute stomp", EnemyPrefabs::bruteShaman, false, {0.0f}, {10, 0, 0}, 25.0f, 4},
        KindTurn{"chief draw 51: ground smash on every hero",
                 EnemyPrefabs::bruteChief,
                 true,
                 {0.0f, 0.0f, 51.0f},
                 {25, 25, 25},
                 0.0f,
                 4},
        KindTurn{"warden ground strike",
                 EnemyPrefabs::knightWarden,
                 true,
                 {0.0f, 0.0f, 0.0f},
                 {35, 0, 0},
                 0.0f,
                 4},
        KindTurn{"thrower draw 51: ground strike",
                 EnemyPrefabs::bladeThrower,
                 true,
                 {0.0f, 0.0f, 51.0f},
                 {35, 0, 0},
                 0.0f,
                 4},
        KindTurn{"hunter attack", EnemyPrefabs::hunter, false, {0.0f}, {10, 0, 0}, 25.0f, 4},
        KindTurn{"hunter draw 50: boomerang",
                 EnemyPrefabs::hunter,
                 true,
                 {0.0f, 0.0f, 50.0f},
                 {50, 0, 0},
                 0.0f,
                 0},
        // Its ground strike is its ordinary attack: the special-done key leaves the gauge alone.
        KindTurn{"warlord ground strike", EnemyPrefabs::warlord, false, {0.0f}, {10, 0, 0}, 25.0f, 4},
        KindTurn{"warlord draw 51 alone: ground smash",
                 EnemyPrefabs::warlord,
                 true,
                 {0.0f, 0.0f, 51.0f},
                 {25, 25, 25},
                 0.0f,
                 4},
        KindTurn{"footman attack", EnemyPrefabs::footman, false, {0.0f}, {10, 0, 0}, 0.0f, 4},
        KindTurn{"sergeant attack", EnemyPrefabs::sergeant, false, {0.0f}, {10, 0, 0}, 25.0f, 4},
        KindTurn{"sergeant special strike", EnemyPrefabs::sergeant, true, {0.0f}, {10, 0, 0}, 0.0f, 4},
        KindTurn{"captain draw 49: special strike",
                 EnemyPrefabs::captain,
                 true,
                 {0.0f, 49.0f},
                 {10, 0, 0},
                 0.0f,
                 4,
                 &CaptainSummoned}),
    test::LabelCaseName{});

TEST_F(FirstKindsTest, SummonsFillFreeSlotsAndActOnlyFromTheNextEnemyPhase) {
    // One captain and two free slots, exactly enough for the two units it summons. Its first
    // summon has not happened, so a full gauge leads to it without a scripted draw for the action.
    LoadEnemies(EnemyPrefabs::captain, 1, 3, 2);
    Enemy(0)->gauge = EnemyUnit::gaugeFull;
    StartEnemyPhase();
    RunBattleSeconds(2.0f);
    // Fatal checks, because the lines below write to both units and would otherwise go through a
    // null pointer.
    ASSERT_NE(dynamic_cast<EnemyKind07*>(Enemy(1)), nullptr);
    ASSERT_NE(dynamic_cast<EnemyKind07*>(Enemy(2)), nullptr);
    EXPECT_EQ(PlayerPhases(), 1);
    EXPECT_EQ(Losses(), (HeroLosses{0, 0, 0})) << "the summoned wait for the next phase";
    // LoadEnemies gave fixed numbers only to the units present at loading. The summoned ones need
    // the same, or the total of 30 below would depend on their rolls.
    Enemy(1)->damage = {10.0f, 10.0f};
    Enemy(1)->critChance = 0.0f;
    Enemy(2)->damage = {10.0f, 10.0f};
    Enemy(2)->critChance = 0.0f;

    // Opening the phase again takes new starting hit points and empties the recorded lines, so the
    // losses and the player phase count belong to this second phase alone.
    StartEnemyPhase({0.0f});
    RunBattleSeconds(6.0f);
    const HeroLosses losses = Losses();
    // Only the first target is scripted and the goblins may pick other heroes, so the sum is
    // compared: three hits of 10.
    EXPECT_EQ(losses[0] + losses[1] + losses[2], 30) << "the captain and both goblins";
    EXPECT_EQ(PlayerPhases(), 1);
}

TEST_F(FirstKindsTest, CaptainOnACrowdedFieldStrikesInsteadOfSummoning) {
    LoadEnemies(EnemyPrefabs::captain, 5);
    auto* captain = dynamic_cast<EnemyKind05*>(Enemy(0));
    // With the first summon still due, the test would not reach the choice that depends on how
    // crowded the field is.
    captain->firstSummonDone = true;
    captain->gauge = EnemyUnit::gaugeFull;
    StartEnemyPhase({0.0f, 60.0f});
    // The animation is set while the phase opens, so it can be read without running a frame.
    EXPECT_EQ(captain->skeleton->state().ToString(), EnemyNames::specialStrikeAnimation);
}

TEST_F(FirstKindsTest, EnragedBerserkerStrikesInsteadOfEnragingAgain) {
    LoadEnemies(EnemyPrefabs::bladeBerserker);
    Enemy(0)->gauge = EnemyUnit::gaugeFull;
    // Pending forced critical hits are what marks the berserker as enraged. With none, the table
    // row with draw 51 enrages; with three, even a draw of 99 must lead to the strike.
    Enemy(0)->forcedCrits = 3;
    StartEnemyPhase({0.0f, 99.0f, 0.0f});
    EXPECT_EQ(Enemy(0)->skeleton->state().ToString(), EnemyNames::specialStrikeAnimation);
}

// The thrown blade sweeps the field and strikes each hero it passes with the one roll; frames of 1/60 s,
// as on the device, so it passes through each hero's collider rather than over it.
TEST_F(FirstKindsTest, ThrownBladeSweepsEveryHero) {
    LoadEnemies(EnemyPrefabs::bladeThrower);
    Enemy(0)->gauge = EnemyUnit::gaugeFull;
    // The third draw selects the throw: 50 throws the blade, while 51 in the table gives the
    // ground strike on one hero.
    StartEnemyPhase({0.0f, 0.0f, 50.0f});
    RunSeconds(3.0f);
    EXPECT_EQ(Losses(), (HeroLosses{30, 30, 30}));
    EXPECT_EQ(PlayerPhases(), 1);
}

// One warlord turn: how many enemies stand on the field including the warlord, the deciding draw,
// and the animation that must start.
struct CrowdCase {
    int enemies;
    float draw;
    std::string_view animation;
};

class WarlordCrowdTest : public test::EnemyKindTest, public testing::WithParamInterface<CrowdCase> {};

// The rows separate two conditions. With three enemies the draw decides, 50 for the summon and 51
// for the ground smash; with four, 51 summons as well.
TEST_P(WarlordCrowdTest, SummonsWithFourOrMoreOnTheFieldWhateverTheDraw) {
    LoadEnemies(EnemyPrefabs::warlord, GetParam().enemies);
    Enemy(0)->gauge = EnemyUnit::gaugeFull;
    StartEnemyPhase({0.0f, 0.0f, GetParam().draw});
    EXPECT_EQ(Enemy(0)->skeleton->state().ToString(), GetParam().animation);
}

INSTANTIATE_TEST_SUITE_P(Kind04, WarlordCrowdTest,
                         testing::Values(CrowdCase{4, 51.0f, EnemyNames::summonAnimation},
                                         CrowdCase{4, 50.0f, EnemyNames::summonAnimation},
                                         CrowdCase{3, 51.0f, EnemyNames::groundSmashAnimation},
                                         CrowdCase{3, 50.0f, EnemyNames::summonAnimation}),
                         [](const testing::TestParamInfo<CrowdCase>& param) {
                             // The draw is cast to int because std::to_string on a float would
                             // write 51.000000 into the test's name.
                             return test::CaseName(std::to_string(param.param.enemies) + " enemies draw " +
                                                   std::to_string(static_cast<int>(param.param.draw)));
                         });

TEST_F(FirstKindsTest, DyingSpiritLosesItsAuraWithTheHurtSound) {
    LoadEnemies(EnemyPrefabs::wisp);
    EnemyUnit* wisp = Enemy(0);
    RunBattleSeconds(1.0f);
    // Confirms that the overlay is part of the idle state before the blow. Without this, finding
    // the plain death animation afterwards would not show that the aura was lost.
    ASSERT_EQ(wisp->skeleton->state().ToString(), EnemyKind03::WithOverlay(BattleNames::idleAnimation));
    // Drops what was recorded during the idle second, so that the one hurt sound counted below
    // comes from this hit.
    lines.clear();
    core::HitInfo hit(core::HitInfo::damageKind);
    hit.amount = 10000;
    wisp->ApplyDamage(hit);
    EXPECT_EQ(wisp->skeleton->state().ToString(), BattleNames::deathAnimation);
    EXPECT_EQ(CountLines("sfx " + std::string(EnemyNames::hurtClip)), 1);
}

// A turn in which the chosen action does not exist. The prepare function may be null when the
// prefab as it stands already lacks the action.
struct NoAttackCase {
    const char* label;
    std::string_view prefab;
    bool gaugeFull;
    void (*prepare)(EnemyUnit*);
};

// Like the two functions after it, forces a variant that has no attack in its kind: 4 here, 11 for
// the fighters, 3 for the captain. Each casts to one kind and fits only prefabs of that kind.
void SpiritVariant4(EnemyUnit* enemy) {
    dynamic_cast<EnemyKind03*>(enemy)->variant = static_cast<Kind03Variant>(4);
}
void FighterVariant11(EnemyUnit* enemy) {
    dynamic_cast<EnemyKind04*>(enemy)->variant = static_cast<Kind04Variant>(11);
}
void CaptainVariant3(EnemyUnit* enemy) {
    dynamic_cast<EnemyKind05*>(enemy)->variant = static_cast<Kind05Variant>(3);
}

class SummonerKindsNoAttackTest : public test::EnemyKindTest,
                                  public testing::WithParamInterface<NoAttackCase> {};

// An action that sets no animation used to leave the enemy idling and the battle waiting for ever.
TEST_P(SummonerKindsNoAttackTest, EndsTheTurnAtOnce) {
    const NoAttackCase& c = GetParam();
    SCOPED_TRACE(c.label);
    LoadEnemies(c.prefab);
    if (c.gaugeFull) Enemy(0)->gauge = EnemyUnit::gaugeFull;
    if (c.prepare) c.prepare(Enemy(0));
    // Three draws are enough for any row: the target, and the two more that the fourth kind takes
    // for a special.
    StartEnemyPhase({0.0f, 0.0f, 0.0f});
    // Counted before any frame runs: the turn has to end while the phase is being opened. The
    // count after two seconds rules out a second ending.
    EXPECT_EQ(PlayerPhases(), 1);
    RunBattleSeconds(2.0f);
    EXPECT_EQ(PlayerPhases(), 1);
    EXPECT_EQ(Losses(), (HeroLosses{0, 0, 0}));
}

// The spirit and the fighter appear with and without a full gauge, as ordinary attack and special
// are chosen separately. The footman needs no changed variant: its ordinary attack works, as its
// row in the table above shows, and only the special is absent.
INSTANTIATE_TEST_SUITE_P(
    Kinds03To05, SummonerKindsNoAttackTest,
    testing::Values(NoAttackCase{"spirit variant 4", EnemyPrefabs::wisp, false, &SpiritVariant4},
                    NoAttackCase{"spirit variant 4 special", EnemyPrefabs::wisp, true, &SpiritVariant4},
                    NoAttackCase{"fighter variant 11", EnemyPrefabs::bladeScout, false, &FighterVariant11},
                    NoAttackCase{"fighter variant 11 special", EnemyPrefabs::bladeScout, true,
                                 &FighterVariant11},
                    NoAttackCase{"captain variant 3", EnemyPrefabs::captain, false, &CaptainVariant3},
                    NoAttackCase{"footman special", EnemyPrefabs::footman, true, nullptr}),
    test::LabelCaseName{});

}  // namespace
}  // namespace fern::battle
