/*
 * Plays enemy turns of kinds 11 to 16 against the heroes and checks losses, gauge and the single
 * end of the phase. Most turns are rows for ExpectTurn; freezing, guarding, rage, summoning and
 * specials that do nothing have their own tests, which run the battle for a while and then look at
 * its state. The scripted draws are used up in order, the first one for the turn's hero, so an
 * extra or missing draw in a turn shifts the meaning of those behind it. Functions that prepare an
 * enemy change it after loading and before its turn.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/enemies/enemy_kind11.h"
#include "battle/enemies/enemy_kind12.h"
#include "battle/enemies/enemy_kind13.h"
#include "battle/enemies/enemy_kind14.h"
#include "battle/enemies/enemy_kind15.h"
#include "battle/enemies/enemy_kind16.h"
#include "battle/enemies/enemy_names.h"
#include "battle/units/battle_names.h"
#include "battle/units/object_lists.h"
#include "content/enemy_prefabs.h"
#include "core/game_events.h"
#include "tests/battle/enemies/enemy_kind_fixture.h"
#include "tests/support/case_names.h"

namespace fern::battle {
namespace {

using content::EnemyPrefabs;
using KindTurn = test::EnemyTurnCase;
using HeroLosses = std::vector<int>;

// Without this the special would be the first one, which is the charge, and the draws of 49 and 50
// would not decide between leap strike and charge. It needs an EnemyKind12, since the cast gives
// null for other kinds.
void TramplerSpecialDone(EnemyUnit* enemy) {
    dynamic_cast<EnemyKind12*>(enemy)->firstSpecialDone = true;
}

// Gives the warden the armour of a raised guard before its turn. A draw of 61 then finds nothing
// to raise: the turn ends at once and the gauge stays at 0, where raising the guard would have
// brought 25.
void WardenGuarded(EnemyUnit* enemy) {
    enemy->SetArmour(EnemyKind13::guardArmour);
}

// The frame in a row is that of the first hit. The charge lands at 0.25 + 0.15 = 0.4 s and the
// first barrage bolt at 0.125 + 0.3 = 0.425 s, both in frame 4 at 0.125 s a frame. For special A
// it is frame 2, while the loss of 40 also holds the freezing shot that lands later.
class LastKindsTurnTest : public test::EnemyKindTest, public testing::WithParamInterface<KindTurn> {};

TEST_P(LastKindsTurnTest, LandsItsHitsOnTheKeyedEventsAndEndsTheTurnOnce) {
    ExpectTurn(GetParam());
}

// Melee keys land at 0.5 s (frame 4); shots leave at 0.375 s and land 0.3 s later (frame 6).
INSTANTIATE_TEST_SUITE_P(
    Kinds11To16, LastKindsTurnTest,
    testing::Values(
        KindTurn{"shooter, no gauge gain", EnemyPrefabs::bowman, false, {0.0f}, {10, 0, 0}, 0.0f, 6},
        KindTurn{"thrust", EnemyPrefabs::lancer, false, {0.0f}, {10, 0, 0}, 25.0f, 4},
        KindTurn{"heavy thrust", EnemyPrefabs::lancer, true, {1.0f}, {0, 30, 0}, 0.0f, 4},
        KindTurn{"strike", EnemyPrefabs::swordsman, false, {0.0f}, {10, 0, 0}, 25.0f, 4},
        KindTurn{"leap strike", EnemyPrefabs::swordsman, true, {0.0f}, {10, 0, 0}, 0.0f, 4},
        // Every hero its own roll at 2.5 times, 0.15 s after the charge's hit key at 0.25 s.
        KindTurn{
            "first charge tramples every hero", EnemyPrefabs::trampler, false, {0.0f}, {10, 0, 0}, 25.0f, 4},
        KindTurn{"trampler's first special is the charge",
                 EnemyPrefabs::trampler,
                 true,
                 {0.0f},
                 {25, 25, 25},
                 0.0f,
                 4},
        KindTurn{"later special, draw 49: leap strike",
                 EnemyPrefabs::trampler,
                 true,
                 {2.0f, 49.0f},
                 {0, 0, 10},
                 0.0f,
                 4,
                 &TramplerSpecialDone},
        KindTurn{"later special, draw 50: charge",
                 EnemyPrefabs::trampler,
                 true,
                 {2.0f, 50.0f},
                 {25, 25, 25},
                 0.0f,
                 4,
                 &TramplerSpecialDone},
        KindTurn{"bolt feeds the gauge on landing",
                 EnemyPrefabs::stormcaller,
                 false,
                 {0.0f},
                 {10, 0, 0},
                 25.0f,
                 6},
        // Each of the barrage's two keys draws its hero anew; the first bolt leaves at 0.125 s and lands
        // (drawing its critical, its two ranges and the hero's dodge) before the second key.
        KindTurn{"bolt barrage",
                 EnemyPrefabs::stormcaller,
                 true,
                 {0.0f, 2.0f, 99.0f, 10.0f, 10.0f, 99.0f, 1.0f},
                 {0, 10, 10},
                 0.0f,
                 4},
        KindTurn{"volley", EnemyPrefabs::slinger, false, {1.0f}, {0, 10, 0}, 0.0f, 6},
        KindTurn{"heavy volley", EnemyPrefabs::slinger, true, {1.0f}, {0, 30, 0}, 0.0f, 6},
        KindTurn{"guard draw 60: attack", EnemyPrefabs::warden, false, {0.0f, 60.0f}, {10, 0, 0}, 25.0f, 4},
        KindTurn{"guard draw 61: the guard", EnemyPrefabs::warden, false, {0.0f, 61.0f}, {0, 0, 0}, 25.0f, 0},
        KindTurn{"already guarded, draw 61: ends at once",
                 EnemyPrefabs::warden,
                 false,
                 {0.0f, 61.0f},
                 {0, 0, 0},
                 0.0f,
                 0,
                 &WardenGuarded},
        KindTurn{"slam: one roll for every hero", EnemyPrefabs::warden, true, {0.0f}, {30, 30, 30}, 0.0f, 4},
        KindTurn{"frost attack", EnemyPrefabs::frostMage, false, {0.0f}, {10, 0, 0}, 25.0f, 4},
        KindTurn{
            "frost special 0 resets on arrival", EnemyPrefabs::frostMage, true, {2.0f}, {0, 0, 30}, 0.0f, 4},
        KindTurn{"second attack", EnemyPrefabs::frostWitch, false, {0.0f}, {10, 0, 0}, 25.0f, 4},
        // Special A: a hit that feeds nothing, then the freezing shot at 0.5 s landing 0.3 s later.
        KindTurn{"special A", EnemyPrefabs::frostWitch, true, {0.0f, 50.0f}, {40, 0, 0}, 0.0f, 2},
        KindTurn{"special B", EnemyPrefabs::frostWitch, true, {0.0f, 49.0f}, {30, 0, 0}, 0.0f, 4},
        KindTurn{"rager attack", EnemyPrefabs::berserker, false, {0.0f}, {10, 0, 0}, 25.0f, 4},
        KindTurn{
            "rager guard, draw 51", EnemyPrefabs::berserkerBoss, true, {0.0f, 51.0f}, {0, 0, 0}, 100.0f, 0}),
    test::LabelCaseName{});

class LastKindsTest : public test::EnemyKindTest {};

// The freeze has to outlast the enemy phase and keep the hero out of canAct when the player phase
// fills it again. The list is emptied beforehand, so whoever is found in it was put there by that
// refill.
TEST_F(LastKindsTest, FreezingShotSkipsTheHerosNextPlayerPhase) {
    Load<EnemyKind14>(EnemyPrefabs::frostWitch)->gauge = EnemyUnit::gaugeFull;
    // Every hero has had its turn.
    Roster()->canAct.clear();
    Roster()->turnQueue.clear();
    // Draw 1 aims at hero 2, and 50 chooses special A, the one with the freezing shot; 49 would
    // give special B.
    StartEnemyPhase({1.0f, 50.0f});
    RunBattleSeconds(2.0f);
    // The refill happens with the player phase, so the list is worth reading only once that has
    // started.
    ASSERT_EQ(PlayerPhases(), 1);
    const std::vector<platform::Ref<platform::GameObject>>& canAct = Roster()->canAct;
    EXPECT_FALSE(ObjectLists::Contains(canAct, Hero(2)->gameObject()));
    EXPECT_TRUE(ObjectLists::Contains(canAct, Hero(1)->gameObject()));
    EXPECT_TRUE(ObjectLists::Contains(canAct, Hero(3)->gameObject()));
}

TEST_F(LastKindsTest, GuardTakesThreeQuartersOfAHitWithTheBlockSoundAndNoHurtAnimation) {
    auto* warden = Load<EnemyKind13>(EnemyPrefabs::warden);
    // 61 is the lowest draw in the table that raises the guard; at 60 the warden attacks.
    StartEnemyPhase({0.0f, 61.0f});
    RunBattleSeconds(1.0f);
    // Asserted because the loss below depends on the guard being up.
    ASSERT_FLOAT_EQ(warden->armour, EnemyKind13::guardArmour);
    const int before = warden->hp;
    // Clears the sounds of the guard turn, so that the block sound counted below can come only
    // from the hit.
    lines.clear();
    core::HitInfo hit(core::HitInfo::damageKind);
    hit.amount = 10;
    warden->ApplyDamage(hit);
    // A quarter of 10 is 2.5, which comes off the hit points as 3.
    EXPECT_EQ(before - warden->hp, 3);
    EXPECT_EQ(CountLines("sfx " + std::string(EnemyNames::blockClip)), 1);
    EXPECT_NE(warden->skeleton->state().ToString(), BattleNames::hurtAnimation);
}

TEST_F(LastKindsTest, RageSpecialStrikesCriticallyAndResetsTheGaugeWhenTheGrowingEnds) {
    auto* rager = Load<EnemyKind15>(EnemyPrefabs::berserker);
    rager->gauge = EnemyUnit::gaugeFull;
    StartEnemyPhase();
    // Checked before any time runs: the criticals must be forced from the start of the special so
    // that its own strike has them.
    EXPECT_GE(rager->forcedCrits, 1);
    RunBattleSeconds(1.0f);
    // One second in, the rage is still showing; the gauge and the end of the turn are checked two
    // seconds later.
    EXPECT_TRUE(rager->rageParticlesA->isPlaying());
    RunBattleSeconds(2.0f);
    EXPECT_FLOAT_EQ(rager->gauge, 0.0f);
    EXPECT_EQ(PlayerPhases(), 1);
    // A critical roll of 10 to 20 at three times.
    EXPECT_GE(Losses()[0], 30);
    EXPECT_LE(Losses()[0], 60);
}

// The manager starts the first queued enemy's turn before that enemy hears of the phase: an enrage there was
// counted down in its own phase, so it struck critically in two later phases, not three, and calmed early.
TEST_F(LastKindsTest, EnrageKeepsTheNextThreeEnemyPhasesCriticalWhereverTheRagerIsQueued) {
    // Each pass loads a new pair and fills the gauge of one of them only, so the same rager is
    // tried as first and as second to act.
    for (const int slot : {0, 1}) {
        SCOPED_TRACE(slot == 0 ? "first of the queue" : "second of the queue");
        LoadEnemies(EnemyPrefabs::berserker, 2);
        EnemyUnit* rager = Enemy(slot);
        rager->gauge = EnemyUnit::gaugeFull;
        StartEnemyPhase();
        ASSERT_FALSE(Manager()->actionQueue.empty());
        // Pins the order of the queue; otherwise slot 0 might not be the enemy whose turn starts
        // before it hears of the phase.
        ASSERT_EQ(Manager()->actionQueue.front().get(), Enemy(0)->gameObject());
        RunBattleSeconds(6.0f);
        ASSERT_EQ(PlayerPhases(), 1);
        // The phase of the enrage itself must not use up any of the count, whichever place the
        // rager had.
        EXPECT_EQ(rager->forcedCrits, EnemyUnit::enragedPhases);
        // Three more phase starts must leave at least one forced critical, and the rager keeps its
        // grown size of 1.15 to the end of each.
        for (int phase = 1; phase <= 3; ++phase) {
            SCOPED_TRACE(phase);
            StartEnemyPhase();
            EXPECT_GE(rager->forcedCrits, 1);
            RunBattleSeconds(6.0f);
            EXPECT_FLOAT_EQ(rager->transform()->localScale().x, 1.15f);
        }
        // The fourth start uses up the count, and by the end of that phase the size is back to 1.
        StartEnemyPhase();
        EXPECT_LE(rager->forcedCrits, 0);
        RunBattleSeconds(6.0f);
        EXPECT_FLOAT_EQ(rager->transform()->localScale().x, 1.0f);
    }
}

// Valid voices are 0 to 4. The values 5 and -1 lie just outside and must log nothing, and 3 then
// shows that a valid one is still heard.
TEST_F(LastKindsTest, RagerVoiceOutsideItsFiveIsSilent) {
    LoadEnemies(EnemyPrefabs::berserker);
    lines.clear();
    EnemyKind15::Voice(5);
    EnemyKind15::Voice(-1);
    EXPECT_TRUE(lines.empty());
    EnemyKind15::Voice(3);
    EXPECT_EQ(lines, std::vector<std::string>{"sfx " + std::string(EnemyNames::rageShotClip)});
}

// One enemy whose special has no action. prepare may be null; otherwise it changes the loaded
// enemy before the phase starts.
struct LastKindsSilentCase {
    const char* label;
    std::string_view prefab;
    void (*prepare)(EnemyUnit*);
};

class LastKindsSilentSpecialTest : public test::EnemyKindTest,
                                   public testing::WithParamInterface<LastKindsSilentCase> {};

// Moves the lancer to a set outside 0 to 4, for which there is no special. Works on EnemyKind12
// only.
void LancerOtherSet(EnemyUnit* enemy) {
    dynamic_cast<EnemyKind12*>(enemy)->attackSet = static_cast<Kind12AttackSet>(5);
}
// 2 is the first value past the two sets of EnemyKind14, so its special finds nothing to do.
void FrostOtherSet(EnemyUnit* enemy) {
    dynamic_cast<EnemyKind14*>(enemy)->attackSet = static_cast<Kind14AttackSet>(2);
}

// A special that does nothing used to leave the turn without an end and the battle waiting.
TEST_P(LastKindsSilentSpecialTest, EndsTheTurnAtOnce) {
    const LastKindsSilentCase& c = GetParam();
    // Names the row in each failure message, which otherwise shows only the values compared.
    SCOPED_TRACE(c.label);
    LoadEnemies(c.prefab);
    Enemy(0)->gauge = EnemyUnit::gaugeFull;
    // Has to come after LoadEnemies, which creates the unit, and before StartEnemyPhase, which
    // already runs the whole turn.
    if (c.prepare) c.prepare(Enemy(0));
    StartEnemyPhase();
    // Counted with no time run, so the turn must end within the call; the second count two seconds
    // later would show another end.
    EXPECT_EQ(PlayerPhases(), 1);
    RunBattleSeconds(2.0f);
    EXPECT_EQ(PlayerPhases(), 1);
    EXPECT_EQ(Losses(), (HeroLosses{0, 0, 0}));
}

// The first three rows and the last have no special as loaded; the other two get there through
// their prepare function.
INSTANTIATE_TEST_SUITE_P(
    Kinds11To16, LastKindsSilentSpecialTest,
    testing::Values(LastKindsSilentCase{"shooter", EnemyPrefabs::bowman, nullptr},
                    LastKindsSilentCase{"guard without the slam", EnemyPrefabs::shieldbearer, nullptr},
                    LastKindsSilentCase{"rager of set 0", EnemyPrefabs::brute, nullptr},
                    LastKindsSilentCase{"attack set outside 0 to 4", EnemyPrefabs::lancer, &LancerOtherSet},
                    LastKindsSilentCase{"attack set outside 0 and 1", EnemyPrefabs::frostMage,
                                        &FrostOtherSet},
                    LastKindsSilentCase{"dasher of set 0", EnemyPrefabs::dasher, nullptr}),
    test::LabelCaseName{});

// The turn of these enemies ends when they are back home, not at the hit, so the end comes later
// than the frame given in the row.
class DasherTurnTest : public test::EnemyKindTest, public testing::WithParamInterface<KindTurn> {};

TEST_P(DasherTurnTest, LandsItsHitsOnTheKeyedEventsAndEndsTheTurnOnArrivingHome) {
    ExpectTurn(GetParam());
}

// For the warchief the second draw decides: up to 50 it summons and hurts nobody, at 51 it makes
// the dash that takes 30. Set 0 leaves the gauge at 0 where set 1 gains 25.
INSTANTIATE_TEST_SUITE_P(
    Kind16, DasherTurnTest,
    testing::Values(
        KindTurn{"dash of set 0 feeds nothing", EnemyPrefabs::dasher, false, {0.0f}, {10, 0, 0}, 0.0f, 4},
        KindTurn{"dash of set 1", EnemyPrefabs::blademaster, false, {0.0f}, {10, 0, 0}, 25.0f, 4},
        KindTurn{"guard dash resets the gauge", EnemyPrefabs::blademaster, true, {0.0f}, {10, 0, 0}, 0.0f, 4},
        KindTurn{
            "draw 51: the fast heavy dash", EnemyPrefabs::warchief, true, {0.0f, 51.0f}, {30, 0, 0}, 0.0f, 4},
        KindTurn{"draw 50: the summon", EnemyPrefabs::warchief, true, {0.0f, 50.0f}, {0, 0, 0}, 0.0f, 0}),
    test::LabelCaseName{});

TEST_F(LastKindsTest, WarchiefWearsItsCrestAndSummonsTwoIntoFreeSlots) {
    // Three slots are left free, one more than the summons needs, so the two goblins counted below
    // are its own limit and not a lack of room.
    LoadEnemies(EnemyPrefabs::warchief, 1, 3, 3);
    platform::Slot* crest = Enemy(0)->skeleton->skeleton().FindSlot(EnemyNames::crestAttachment);
    ASSERT_NE(crest, nullptr);
    EXPECT_NE(crest->attachment(), nullptr);
    Enemy(0)->gauge = EnemyUnit::gaugeFull;
    // 10 is on the summoning side of the choice between summons and dash.
    StartEnemyPhase({0.0f, 10.0f});
    RunBattleSeconds(2.0f);
    EXPECT_EQ(CountObjectsNamed("Goblin"), 2);
    EXPECT_EQ(PlayerPhases(), 1);
}

TEST_F(LastKindsTest, DasherOfAnotherSetShowsNoCrest) {
    LoadEnemies(EnemyPrefabs::blademaster);
    platform::Slot* crest = Enemy(0)->skeleton->skeleton().FindSlot(EnemyNames::crestAttachment);
    // The slot exists on this skeleton too; what tells the sets apart is whether an attachment
    // hangs in it.
    ASSERT_NE(crest, nullptr);
    EXPECT_EQ(crest->attachment(), nullptr);
}

}  // namespace
}  // namespace fern::battle
