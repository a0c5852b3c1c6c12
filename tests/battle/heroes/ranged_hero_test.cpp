/*
 * Plays a ranged hero's plain attack and three skills through running battle frames, and checks
 * the health the enemies lose, the projectiles on the field and the end of the action. A test
 * gives an order by dragging the hero, runs the clock to an animation event or to the end of the
 * action, and compares enemy health with the values stored in SetUp. Expected times come from the
 * skeleton's event keys and the hero's constants, so a retimed animation moves them too. The last
 * two tests cover turns that must end without a usable target or skill.
 */
#include "battle/heroes/ranged_hero.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/heroes/hero_names.h"
#include "battle/units/hero_roster.h"
#include "content/hero_skeletons.h"
#include "core/hero_type.h"
#include "core/save_store.h"
#include "core/skill_slot.h"
#include "platform/objects/engine.h"
#include "platform/time/time.h"
#include "tests/battle/heroes/hero_kind_fixture.h"
#include "tests/support/skeleton_keys.h"

namespace fern::battle {
namespace {

using content::HeroSkeletons;

const std::string kRangedSkeleton = HeroSkeletons::Name(core::HeroType::Hero2);

class RangedHeroTest : public test::HeroKindTest {
protected:
    void SetUp() override {
        HeroKindTest::SetUp();
        // The cast is unchecked, so slot 2 has to hold the ranged hero; the base SetUp must have
        // built the battle first.
        hero = static_cast<RangedHero*>(Hero(2));
        for (int slot = 0; slot < 2; ++slot)
            hpBefore[slot] = Enemy(slot)->hp;
    }

    // Loss is measured from the start of the test, so several hits add up in it.
    int Lost(int slot) const { return hpBefore[slot] - Enemy(slot)->hp; }

    RangedHero* hero = nullptr;
    int hpBefore[2] = {};
};

TEST_F(RangedHeroTest, AttackLandsOnItsShotWithAPhysicalArrow) {
    DragOnto(hero, Enemy(0)->gameObject());
    // Stops at the attack event: the arrow is in flight but has done no damage yet.
    RunBattleSeconds(test::KeyTime(kRangedSkeleton, HeroNames::attackAnimation, HeroNames::attackEvent));
    EXPECT_EQ(Lost(0), 0);
    EXPECT_EQ(CountObjectsNamed("HeroArrow"), 1);
    ASSERT_TRUE(RunUntil([&] { return Lost(0) > 0; }, 10, kFrame));
    EXPECT_EQ(Lost(0), kPhysical);
    EXPECT_EQ(Lost(1), 0);
    EXPECT_EQ(CountObjectsNamed("Spark"), 1);
    EXPECT_FLOAT_EQ(hero->stats->rage, 30.0f);
    // The last shot of its animation ends the action half a second after it lands.
    EXPECT_TRUE(Acting(hero));
    // The hero keeps acting for this long after the hit, so an immediate check for the end would
    // fail.
    RunBattleSeconds(RangedHero::afterShotSeconds);
    EXPECT_FALSE(Acting(hero));
    EXPECT_EQ(CountObjectsNamed("HeroArrow"), 0);
}

TEST_F(RangedHeroTest, AimedShotFiresThreeSkillShotsAtOneEnemyAndOnlyTheLastEndsTheAction) {
    UseSkillByDrag(hero, 1);
    EXPECT_TRUE(hero->chargeParticles->isPlaying());
    const float start = platform::Time::time();
    ASSERT_TRUE(RunUntilActionEnds(hero));
    // One shot's damage as a whole number, so three shots must cost exactly three times that.
    const int each = SkillHit(core::HeroType::Hero2, 1, kPhysical);
    EXPECT_EQ(Lost(0) + Lost(1), 3 * each);
    // The test doesn't fix which enemy is picked, only that the three shots aren't split between
    // the two.
    EXPECT_TRUE(Lost(0) == 0 || Lost(1) == 0);
    EXPECT_FLOAT_EQ(hero->stats->rage, 0.0f);
    EXPECT_FALSE(hero->chargeParticles->isPlaying());
    // The animation took its first step in the frame of the release.
    EXPECT_GE(platform::Time::time() - start + kFrame,
              test::KeyTime(kRangedSkeleton, HeroNames::skill1Animation, HeroNames::attackEvent, 2) +
                  RangedHero::shotSeconds + RangedHero::afterShotSeconds);
}

TEST_F(RangedHeroTest, LeapVolleyHitsEveryEnemyOnceAndComesBackAfterItsTime) {
    const platform::Vector3 home = hero->transform()->position();
    UseSkillByDrag(hero, 2);
    const float start = platform::Time::time();
    // One frame beyond the leap, so that the hero stands exactly on the leap point when its height
    // is compared.
    RunBattleSeconds(RangedHero::leapSeconds + kFrame);
    EXPECT_EQ(hero->transform()->position().y, RangedHero::leapPoint.y);
    ASSERT_TRUE(RunUntilActionEnds(hero));
    const float took = platform::Time::time() - start;
    EXPECT_GE(took, RangedHero::leapHoldSeconds + RangedHero::leapBackSeconds);
    // The return may be noticed up to two frames late, but no later.
    EXPECT_LT(took, RangedHero::leapHoldSeconds + RangedHero::leapBackSeconds + 2.0f * kFrame);
    const int each = SkillHit(core::HeroType::Hero2, 2, kPhysical);
    EXPECT_EQ(Lost(0), each);
    EXPECT_EQ(Lost(1), each);
    EXPECT_EQ(hero->transform()->position(), home);
}

TEST_F(RangedHeroTest, BigShotAfterItsGlowHitsOneEnemyWithTheSkillRoll) {
    UseSkillByDrag(hero, 3);
    // The extra frame lets the glow event be handled before the particles are checked.
    RunBattleSeconds(test::KeyTime(kRangedSkeleton, HeroNames::skill3Animation, HeroNames::glowEvent) +
                     kFrame);
    EXPECT_TRUE(hero->glowParticles->gameObject()->activeSelf());
    ASSERT_TRUE(RunUntilActionEnds(hero));
    EXPECT_FALSE(hero->glowParticles->gameObject()->activeSelf());
    EXPECT_EQ(Lost(0) + Lost(1), SkillHit(core::HeroType::Hero2, 3, kPhysical));
    EXPECT_EQ(CountObjectsNamed("Impact"), 1);
    EXPECT_FLOAT_EQ(hero->stats->rage, 0.0f);
}

TEST_F(RangedHeroTest, ATargetGoneBeforeItsShotLeavesNothingToShootAndTheTurnStillEnds) {
    DragOnto(hero, Enemy(0)->gameObject());
    // The order has already been accepted here, so the target disappears between the order and the
    // shot.
    platform::Destroy(Enemy(0)->gameObject());
    ASSERT_TRUE(RunUntilActionEnds(hero));
    EXPECT_EQ(CountObjectsNamed("HeroArrow"), 0);
    // The shot isn't passed on to the other enemy.
    EXPECT_EQ(Lost(1), 0);
}

TEST_F(RangedHeroTest, ASavedSkillChoiceOutsideTheSlotsEndsTheTurnInAutoMode) {
    // Written through the save store, because that is where auto mode gets its choice; 7 names no
    // slot.
    core::SaveStore::SetHeroSkillChoice(core::HeroType::Hero2, static_cast<core::SkillSlot>(7));
    hero->stats->rage = HeroUnit::rageFull;
    Roster()->autoMode = true;
    hero->AutoAct();
    EXPECT_TRUE(hero->acted);
    // Acted but not acting: the turn is used up and no action is left for the battle to wait on.
    EXPECT_FALSE(Acting(hero));
    EXPECT_TRUE(log().Contains("has no skill 7"));
}

}  // namespace
}  // namespace fern::battle
