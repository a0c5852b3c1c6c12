/*
 * Checks the third hero's thrown attack, its healing support and its three skills. Waiting times
 * come from the skeleton's own event keys and animation lengths, so the checks follow the
 * animation data. Enemy losses are measured from hit points taken by Remember, which has to run
 * again whenever the units are reloaded.
 */
#include "battle/heroes/healer_hero.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/heroes/hero_names.h"
#include "content/hero_skeletons.h"
#include "core/hero_type.h"
#include "core/hit_info.h"
#include "platform/time/time.h"
#include "tests/battle/heroes/hero_kind_fixture.h"
#include "tests/support/skeleton_keys.h"

namespace fern::battle {
namespace {

using content::HeroSkeletons;

const std::string kHealerSkeleton = HeroSkeletons::Name(core::HeroType::Hero3);

class HealerHeroTest : public test::HeroKindTest {
protected:
    void SetUp() override {
        HeroKindTest::SetUp();
        Remember();
    }

    // Kept apart from SetUp because LoadKinds replaces the units: the hero pointer and the stored
    // hit points would otherwise belong to the previous set.
    void Remember() {
        hero = static_cast<HealerHero*>(Hero(3));
        for (int slot = 0; slot < 2; ++slot)
            hpBefore[slot] = Enemy(slot)->hp;
    }

    int Lost(int slot) const { return hpBefore[slot] - Enemy(slot)->hp; }
    // The slot of the one enemy a skill struck.
    int StruckSlot() const { return Lost(0) > 0 ? 0 : 1; }

    HealerHero* hero = nullptr;
    int hpBefore[2] = {};
};

TEST_F(HealerHeroTest, AttackThrowsMagicThatLandsAfterItsFlight) {
    DragOnto(hero, Enemy(0)->gameObject());
    // Stops at the throw: the bolt exists but has hurt nobody, so damage belongs to the landing.
    RunBattleSeconds(test::KeyTime(kHealerSkeleton, HeroNames::attackAnimation, HeroNames::attackEvent));
    EXPECT_EQ(Lost(0), 0);
    EXPECT_EQ(CountObjectsNamed("MagicBolt"), 1);
    ASSERT_TRUE(RunUntil([&] { return Lost(0) > 0; }, 4, kFrame));
    EXPECT_EQ(Lost(0), kMagic);
    EXPECT_EQ(CountObjectsNamed("Impact"), 1);
    EXPECT_FLOAT_EQ(hero->stats->rage, 30.0f);
    // The hit does not end the action; the hero stays busy for up to afterHitSeconds more.
    EXPECT_TRUE(Acting(hero));
    ASSERT_TRUE(RunUntilActionEnds(hero, HealerHero::afterHitSeconds + kFrame));
}

TEST_F(HealerHeroTest, SupportHealsTheAllyAtItsMarkAndEndsOnceAtTheEndMark) {
    HeroUnit* ally = Hero(2);
    ally->stats->hp = ally->stats->maxHp - 5.0f;
    // The others have finished: the healer's support is the phase's last action.
    for (int kind : {1, 2, 4})
        Roster()->Release(Hero(kind)->gameObject());
    DragOnto(hero, ally->gameObject());
    // The wait needs hp to equal maxHp exactly, so a heal that overshot the five missing points
    // would fail here.
    ASSERT_TRUE(RunUntil([&] { return ally->stats->hp == ally->stats->maxHp; }, 10, kFrame));
    EXPECT_TRUE(hero->healParticles->isPlaying());
    EXPECT_TRUE(Acting(hero));
    const float healedAt = platform::Time::time();
    ASSERT_TRUE(RunUntilActionEnds(hero));
    // The right side is what remains of the animation after the heal mark. Ending sooner than that
    // shows that the end mark closes the action, not the end of the animation.
    EXPECT_LT(platform::Time::time() - healedAt,
              test::AnimationLength(kHealerSkeleton, HeroNames::supportAnimation) -
                  test::KeyTime(kHealerSkeleton, HeroNames::supportAnimation, HeroNames::markEvent));
    // The animation's own end afterwards ends nothing again.
    RunBattleSeconds(test::AnimationLength(kHealerSkeleton, HeroNames::supportAnimation));
    // One line means the phase passed to the enemies once; a second ending would add another.
    EXPECT_EQ(CountLines("enemy"), 1);
}

TEST_F(HealerHeroTest, SkillsStrikeOneEnemyWithTheMagicSkillRollAndTheSecondStuns) {
    struct Case {
        int slot;
        const char* effect;
        bool stuns;
    };
    for (const Case c : {Case{1, "Impact", false}, Case{2, "Release", true}, Case{3, "Impact", false}}) {
        SCOPED_TRACE(c.slot);
        // Fresh units for each skill, so that a stun or lost hit points from the last pass cannot
        // colour the next.
        LoadKinds();
        Remember();
        UseSkillByDrag(hero, c.slot);
        ASSERT_TRUE(RunUntilActionEnds(hero));
        EXPECT_EQ(Lost(0) + Lost(1), SkillHit(core::HeroType::Hero3, c.slot, kMagic));
        // Together with the sum above, one untouched enemy proves a single target. It also makes
        // StruckSlot reliable, which answers slot 1 whenever slot 0 lost nothing.
        EXPECT_TRUE(Lost(0) == 0 || Lost(1) == 0);
        EXPECT_EQ(Enemy(StruckSlot())->stunned, c.stuns);
        EXPECT_EQ(CountObjectsNamed(c.effect), 1);
        EXPECT_FLOAT_EQ(hero->stats->rage, 0.0f);
    }
}

}  // namespace
}  // namespace fern::battle
