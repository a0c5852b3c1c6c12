/*
 * Plays the actions of the first hero: a run-up attack, a strike on one enemy, a sweep over both,
 * and an armour status given to one ally or the whole team. Actions start through drags, or
 * through auto mode in the empty-field test, and the fixture then steps frames until the hero's
 * action is over. Damage is read as the difference from hit points stored in SetUp, and timing is
 * checked against the hero's own constants. The armour tests raise the phase event directly, so no
 * enemy turn has to be played to age the status.
 */
#include "battle/heroes/area_hero.h"

#include <gtest/gtest.h>

#include "battle/effects/effect_kinds.h"
#include "battle/effects/self_destruct_timer.h"
#include "battle/units/battle_names.h"
#include "battle/units/hero_roster.h"
#include "content/hero_skeletons.h"
#include "core/game_events.h"
#include "core/hit_info.h"
#include "core/save_store.h"
#include "core/skill_slot.h"
#include "core/tags.h"
#include "platform/base/enum_names.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "tests/battle/heroes/hero_kind_fixture.h"

namespace fern::battle {
namespace {

using content::HeroSkeletons;

class AreaHeroTest : public test::HeroKindTest {
protected:
    void SetUp() override {
        HeroKindTest::SetUp();
        // The cast is unchecked and relies on the fixture placing an AreaHero as hero 1.
        hero = static_cast<AreaHero*>(Hero(1));
        for (int slot = 0; slot < 2; ++slot)
            hpBefore[slot] = Enemy(slot)->hp;
    }

    // Counts from SetUp, so hits add up over a test: an unchanged value later on proves that no
    // second hit came.
    int Lost(int slot) const { return hpBefore[slot] - Enemy(slot)->hp; }
    // What an enemy's 10-damage hit costs the hero.
    static int CostOfTen(HeroUnit* target) {
        // The hit is real and lowers the target's hit points on each call, which is why the cost
        // is taken as before minus after.
        const float before = target->stats->hp;
        core::HitInfo hit(core::HitInfo::damageKind);
        hit.amount = 10;
        target->ReceiveHit(hit);
        return static_cast<int>(before - target->stats->hp);
    }
    // Gives null when the body has no such marker; the tests use that to tell when it has gone.
    static platform::Transform* StatusMarker(const HeroUnit* target) {
        return target->body->Find(platform::EnumName(StatusKind::Armour));
    }
    // Seconds from now until the hero's action is over.
    float TimeTheAction(const HeroUnit* target) {
        // Measures only from this call on. A caller that has already run part of the action must
        // add that time itself, as the attack test does with the dash.
        const float start = platform::Time::time();
        EXPECT_TRUE(RunUntilActionEnds(target));
        return platform::Time::time() - start;
    }

    AreaHero* hero = nullptr;
    int hpBefore[2] = {};
};

TEST_F(AreaHeroTest, AttackRunsUpHitsOnItsEventAndEndsAfterComingBack) {
    const platform::Vector3 home = hero->transform()->position();
    DragOnto(hero, Enemy(0)->gameObject());
    RunBattleSeconds(AreaHero::dashSeconds);
    // The dash ends at the lower corner of the enemy's collider bounds. Arriving does no damage
    // yet; that waits for the animation's event.
    EXPECT_EQ(hero->transform()->position(), Enemy(0)->GetComponent<platform::Collider2D>()->bounds().min());
    EXPECT_EQ(Lost(0), 0);
    const float took = TimeTheAction(hero) + AreaHero::dashSeconds;
    EXPECT_EQ(Lost(0), kPhysical);
    EXPECT_EQ(Lost(1), 0);
    EXPECT_FLOAT_EQ(hero->stats->rage, 30.0f);
    EXPECT_GE(took, AreaHero::attackHoldSeconds + AreaHero::backSeconds);
    // Two frames of slack, because steps can only end on whole frames.
    EXPECT_LT(took, AreaHero::attackHoldSeconds + AreaHero::backSeconds + 2.0f * kFrame);
    EXPECT_EQ(hero->transform()->position(), home);
}

TEST_F(AreaHeroTest, GroundStrikeHitsOneEnemyWithItsSkillAndShakesTheCamera) {
    UseSkillByDrag(hero, 1);
    EXPECT_TRUE(RunUntil([&] { return Lost(0) + Lost(1) > 0; }, 40, kFrame));
    // The test does not fix which enemy is struck, so it compares the sum of both losses with a
    // single skill hit.
    EXPECT_EQ(Lost(0) + Lost(1), SkillHit(core::HeroType::Hero1, 1, kPhysical));
    EXPECT_EQ(CountObjectsNamed(platform::EnumName(HitEffectKind::Ground)), 1);
    EXPECT_FLOAT_EQ(hero->stats->rage, 0.0f);
    Step(kFrame);
    EXPECT_NE(platform::Camera::main()->transform()->position().x, 0.0f);
    RunUntilActionEnds(hero);
    // The same sum after the action's end shows that the strike lands once.
    EXPECT_EQ(Lost(0) + Lost(1), SkillHit(core::HeroType::Hero1, 1, kPhysical));
}

// A companion's blow can end a wave and open a player phase before the next wave is in: in auto mode the
// strike skill then finds nobody, and must still hand the turn back, or the hero sits out every later phase.
TEST_F(AreaHeroTest, TheGroundStrikeOnAnEmptyFieldStillEndsTheAction) {
    // The choice must be stored before auto mode goes on, since the hero is expected to have
    // picked Skill1 as soon as SetAutoMode returns.
    core::SaveStore::SetHeroSkillChoice(core::HeroType::Hero1, core::SkillSlot::Skill1);
    // The dead tag takes the enemies out of play while their objects stay, which leaves the strike
    // without a target.
    for (int slot = 0; slot < 2; ++slot)
        Enemy(slot)->gameObject()->SetTag(std::string(core::Tags::dead));
    hero->stats->rage = 100.0f;
    ASSERT_TRUE(Acting(hero));
    Roster()->SetAutoMode(true);
    EXPECT_EQ(hero->chosenSkill, core::SkillSlot::Skill1);
    EXPECT_TRUE(RunUntilActionEnds(hero));
}

TEST_F(AreaHeroTest, SweepHitsEveryEnemyOnceWithItsOwnSkillRoll) {
    UseSkillByDrag(hero, 3);
    const float took = TimeTheAction(hero);
    EXPECT_EQ(Lost(0), SkillHit(core::HeroType::Hero1, 3, kPhysical));
    EXPECT_EQ(Lost(1), SkillHit(core::HeroType::Hero1, 3, kPhysical));
    EXPECT_GE(took, AreaHero::sweepHoldSeconds + AreaHero::backSeconds - kFrame);
    EXPECT_FLOAT_EQ(hero->stats->rage, 0.0f);
    EXPECT_EQ(hero->transform()->position(), hero->startPosition);
}

TEST_F(AreaHeroTest, RallyArmoursEveryLivingHeroIncludingItself) {
    UseSkillByDrag(hero, 2);
    EXPECT_LE(TimeTheAction(hero), AreaHero::rallySeconds + kFrame);
    Step(kFrame);
    // Kind 1 is the hero who gives the rally, so the loop covers the giver too.
    for (int kind = 1; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_FLOAT_EQ(Hero(kind)->armour, battle::SelfDestructTimer::armourValue);
        EXPECT_NE(StatusMarker(Hero(kind)), nullptr);
    }
    EXPECT_FLOAT_EQ(hero->stats->rage, 0.0f);
}

TEST_F(AreaHeroTest, ArmourStatusCutsDamageForThreePhasesAndItsMarkerGoesTwoSecondsLater) {
    HeroUnit* ally = Hero(2);
    DragOnto(hero, ally->gameObject());
    RunUntilActionEnds(hero);
    Step(kFrame);
    for (int phase = 0; phase < 3; ++phase) {
        SCOPED_TRACE(phase);
        // 10 - (int)3.5
        EXPECT_EQ(CostOfTen(ally), 7);
        // Each pass hits first and raises the phase afterwards, so the armour is felt in three
        // phases and the third event ends it.
        core::GameEvents::RaisePlayerPhaseStarted();
    }
    EXPECT_FLOAT_EQ(ally->armour, 0.0f);
    EXPECT_EQ(CostOfTen(ally), 10);
    // The armour is gone already, but the marker stays for removeDelay: it must still be there one
    // frame before that and gone after two more.
    RunBattleSeconds(battle::SelfDestructTimer::removeDelay - kFrame);
    EXPECT_NE(StatusMarker(ally), nullptr);
    Step(kFrame);
    Step(kFrame);
    EXPECT_EQ(StatusMarker(ally), nullptr);
}

TEST_F(AreaHeroTest, AnEndedStatusLeavesNoArmourWhateverThePrefabGave) {
    // Without armour from the prefab, the zero at the end would prove nothing about what the
    // status leaves behind.
    ASSERT_GT(hero->armour, 0.0f);
    UseSkillByDrag(hero, 2);
    RunUntilActionEnds(hero);
    Step(kFrame);
    for (int phase = 0; phase < 3; ++phase)
        core::GameEvents::RaisePlayerPhaseStarted();
    EXPECT_FLOAT_EQ(hero->armour, 0.0f);
}

}  // namespace
}  // namespace fern::battle
