/*
 * Drives the melee hero through its attack and three skills and checks damage, effects, rage and
 * the return to its place. Commands are mostly pointer drags, after which the tests step frames
 * until the hero's action ends and then read the enemies' hit points. Where the moment of a strike
 * matters, the waiting time comes from the skeleton's own keys, so it follows the animation
 * content. Tests that load the battle again fetch the hero anew.
 */
#include "battle/heroes/melee_hero.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/heroes/hero_names.h"
#include "battle/units/hero_roster.h"
#include "content/hero_skeletons.h"
#include "core/game_events.h"
#include "core/hero_type.h"
#include "core/save_store.h"
#include "core/skill_slot.h"
#include "platform/base/random.h"
#include "tests/battle/heroes/hero_kind_fixture.h"
#include "tests/support/skeleton_keys.h"

namespace fern::battle {
namespace {

using content::HeroSkeletons;

const std::string kMeleeSkeleton = HeroSkeletons::Name(core::HeroType::Hero4);
using platform::Random;

class MeleeHeroTest : public test::HeroKindTest {
protected:
    // The hit points recorded here belong to the battle loaded by SetUp, so Lost is of no use
    // after another LoadKinds; such tests keep their own starting value.
    void SetUp() override {
        HeroKindTest::SetUp();
        hero = static_cast<MeleeHero*>(Hero(4));
        for (int slot = 0; slot < 2; ++slot)
            hpBefore[slot] = Enemy(slot)->hp;
    }

    int Lost(int slot) const { return hpBefore[slot] - Enemy(slot)->hp; }
    // The new phase, as the turn loop opens it.
    void NextPlayerPhase() { core::GameEvents::RaisePlayerPhaseStarted(); }

    MeleeHero* hero = nullptr;
    int hpBefore[2] = {};
};

TEST_F(MeleeHeroTest, AttackDashesStrikesOnItsKeyedHitAndEndsWithItsAnimation) {
    const platform::Vector3 home = hero->transform()->position();
    DragOnto(hero, Enemy(1)->gameObject());
    // The animation took its first step in the frame of the release.
    RunBattleSeconds(test::KeyTime(kMeleeSkeleton, HeroNames::attackAnimation, HeroNames::attackEvent) -
                     2.0f * kFrame);
    // Two frames before the key nothing may have landed, yet the hero has already left its place.
    EXPECT_EQ(Lost(1), 0);
    EXPECT_NE(hero->transform()->position(), home);
    ASSERT_TRUE(RunUntil([&] { return Lost(1) > 0; }, 4, kFrame));
    EXPECT_EQ(Lost(1), kPhysical);
    EXPECT_EQ(CountObjectsNamed("Slash"), 1);
    EXPECT_FLOAT_EQ(hero->stats->rage, 30.0f);
    ASSERT_TRUE(RunUntilActionEnds(hero, test::AnimationLength(kMeleeSkeleton, HeroNames::attackAnimation)));
    EXPECT_EQ(hero->transform()->position(), home);
    // The buff is off: no extra strike follows.
    RunBattleSeconds(1.0f);
    EXPECT_EQ(Lost(1), kPhysical);
}

TEST_F(MeleeHeroTest, BuffAddsAnExtraStrikeForThreeMorePhasesThenStops) {
    UseSkillByDrag(hero, 1);
    ASSERT_TRUE(RunUntilActionEnds(hero));
    EXPECT_EQ(hero->buffTurns, MeleeHero::buffPhases);
    EXPECT_TRUE(hero->buffParticles->isPlaying());
    EXPECT_FLOAT_EQ(hero->stats->rage, 0.0f);
    const int extra = SkillHit(core::HeroType::Hero4, 1, kPhysical);
    // In phases 1 to 3 the enemy loses 10 plus the extra strike; in phase 4 it loses 10 only.
    for (int phase = 1; phase <= 4; ++phase) {
        SCOPED_TRACE(phase);
        NextPlayerPhase();
        EXPECT_EQ(hero->buffTurns, MeleeHero::buffPhases - phase);
        const int before = Enemy(0)->hp;
        DragOnto(hero, Enemy(0)->gameObject());
        ASSERT_TRUE(RunUntilActionEnds(hero));
        // The extra strike may come after the action is over, so the loss is read only once its
        // delay has passed.
        RunBattleSeconds(MeleeHero::extraStrikeDelay);
        const bool active = phase <= 3;
        EXPECT_EQ(before - Enemy(0)->hp, kPhysical + (active ? extra : 0));
        EXPECT_EQ(CountObjectsNamed("Crush") > 0, active);
        EXPECT_EQ(hero->buffParticles->isPlaying(), active);
        // Leftover Crush objects must be gone before the next phase counts them, or phase 4 would
        // fail.
        RunBattleSeconds(2.0f);
    }
}

TEST_F(MeleeHeroTest, AutoModeAttacksInsteadOfBuffingAgainWhileTheBuffHasPhasesLeft) {
    const std::pair<int, std::string_view> cases[] = {{2, HeroNames::attackAnimation},
                                                      {0, HeroNames::skill1Animation}};
    // Rage is full in both rows, so the remaining turns alone decide: 2 gives the attack, 0 gives
    // the first skill.
    for (const auto& [turns, animation] : cases) {
        SCOPED_TRACE(turns);
        LoadKinds();
        hero = static_cast<MeleeHero*>(Hero(4));
        core::SaveStore::SetHeroSkillChoice(core::HeroType::Hero4, core::SkillSlot::Skill1);
        hero->buffTurns = turns;
        hero->stats->rage = HeroUnit::rageFull;
        Roster()->autoMode = true;
        hero->AutoAct();
        EXPECT_EQ(hero->skeleton->state().ToString(), animation);
    }
}

TEST_F(MeleeHeroTest, PlunderHitsWithTheSkillRollAndDropsOneOrTwoCoinsAtLevelOne) {
    UseSkillByDrag(hero, 2);
    ASSERT_TRUE(RunUntilActionEnds(hero));
    RunBattleSeconds(0.25f);
    // The target is left open: the losses are added, so either enemy may take the hit.
    EXPECT_EQ(Lost(0) + Lost(1), SkillHit(core::HeroType::Hero4, 2, kPhysical));
    const int coins = CountObjectsNamed("SmallCoin");
    EXPECT_GE(coins, 1);
    EXPECT_LE(coins, 2);
    EXPECT_FLOAT_EQ(hero->stats->rage, 0.0f);
}

TEST_F(MeleeHeroTest, KillThresholdIsAThirdOfAgilityCappedAtFifty) {
    // The division is whole: 5 gives 1 and 149 gives 49; 400 would give 133 and stops at 50.
    const std::pair<int, float> cases[] = {{0, 0.0f}, {5, 1.0f}, {149, 49.0f}, {150, 50.0f}, {400, 50.0f}};
    for (const auto& [agility, threshold] : cases)
        EXPECT_FLOAT_EQ(MeleeHero::KillThreshold(agility), threshold) << agility;
}

TEST_F(MeleeHeroTest, AssassinationKillsAtTheExactThresholdAndABossTakesPlainDamage) {
    struct Case {
        const char* name;
        int agility;
        float roll;
        bool boss;
        bool killed;
        int lost;
    };
    const int skill = SkillHit(core::HeroType::Hero4, 3, kPhysical);
    // Agility 30 gives a threshold of 10, so a roll of 10.0 kills and 10.5 does not; 200 gives 66,
    // capped at 50. The boss survives even a roll of 0.0.
    const Case cases[] = {
        {"roll at the threshold kills", 30, 10.0f, false, true, 0},
        {"roll above the threshold strikes", 30, 10.5f, false, false, skill},
        {"capped agility kills at fifty", 200, 50.0f, false, true, 0},
        {"a boss takes the plain hit", 30, 0.0f, true, false, kPhysical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadKinds(1);
        hero = static_cast<MeleeHero*>(Hero(4));
        hero->stats->agility = c.agility;
        EnemyUnit* enemy = Enemy(0);
        enemy->isBoss = c.boss;
        const int before = enemy->hp;
        UseSkillByDrag(hero, 3);
        // Behind the target, just before the stab.
        ASSERT_TRUE(RunUntil([&] { return hero->skeleton->skeleton().flipX; }, 10, kFrame));
        // Scripted only now, so that draws made earlier in the skill cannot use up the roll meant
        // for the kill.
        Random::Script({c.roll});
        ASSERT_TRUE(RunUntilActionEnds(hero));
        Random::ClearScript();
        EXPECT_EQ(enemy->dead, c.killed);
        // A kill takes all remaining hit points, so the lost column counts only for survivors.
        EXPECT_EQ(before - enemy->hp, c.killed ? before : c.lost);
        EXPECT_FALSE(hero->skeleton->skeleton().flipX);
        EXPECT_EQ(hero->transform()->position(), hero->startPosition);
    }
}

}  // namespace
}  // namespace fern::battle
