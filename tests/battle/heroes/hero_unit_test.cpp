/*
 * Checks how a hero takes hits, gains and spends rage, dies, revives, acts on its own and receives
 * stage experience, and how locked heroes look in the home scene. The battle tests mostly change
 * the hero's stats directly, call a method or raise an event, and read the result from the stats,
 * the tags or the noted lines. Where a dodge could decide the outcome, rolls are scripted
 * beforehand and used in order. The locked-look test builds its own small scene and needs no
 * battle.
 */
#include "battle/heroes/hero_unit.h"

#include <gtest/gtest.h>

#include "battle/enemies/enemy_unit.h"
#include "battle/heroes/team_view_stand.h"
#include "battle/units/battle_names.h"
#include "content/unit_prefabs.h"
#include "core/event_hub.h"
#include "core/game_events.h"
#include "core/game_state.h"
#include "core/hero_type.h"
#include "core/keys.h"
#include "core/save_store.h"
#include "core/skill_slot.h"
#include "core/tags.h"
#include "platform/base/enum_names.h"
#include "platform/base/random.h"
#include "platform/objects/engine.h"
#include "platform/objects/resources.h"
#include "platform/objects/scene_manager.h"
#include "platform/time/time.h"
#include "tests/battle/battle_fixture.h"

namespace fern::battle {
namespace {

using core::HitInfo;
using platform::Random;

class HeroUnitTest : public test::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        LoadBattle({.heroes = 1, .enemies = 1});
        hero = Hero(1);
        ASSERT_NE(hero, nullptr);
    }

    HeroUnit* hero = nullptr;
};

HitInfo HeroHit(int kind, int amount) {
    HitInfo hit(kind);
    hit.amount = amount;
    return hit;
}

TEST_F(HeroUnitTest, HitReceptionTable) {
    // A dodge needs a roll below the chance of 4, so 3.9 avoids the hit and 4.0 does not. Armour
    // absorbs a truncated share: 7 at 0.5 absorbs 3, leaving 4. A landed hit of zero still costs
    // one point.
    struct Case {
        const char* name;
        int kind;
        int amount;
        float armour;
        float dodgeRoll;
        float hpBefore;
        float hpAfter;
        int amountAfter;
    };
    // The practice hero has 50 hit points and a dodge chance of 4 percent.
    const Case cases[] = {
        {"dodged below the chance", HitInfo::damageKind, 9, 0.0f, 3.9f, 50.0f, 50.0f, 0},
        {"landed at the chance", HitInfo::damageKind, 9, 0.0f, 4.0f, 50.0f, 41.0f, 9},
        {"armour truncates the absorbed part", HitInfo::damageKind, 7, 0.5f, 50.0f, 50.0f, 46.0f, 4},
        {"armour to zero still costs one", HitInfo::damageKind, 1, 0.5f, 50.0f, 50.0f, 49.0f, 1},
        {"zero damage costs one", HitInfo::damageKind, 0, 0.0f, 50.0f, 50.0f, 49.0f, 1},
        {"heal ignores dodge and armour", HitInfo::healKind, 8, 0.5f, 0.0f, 30.0f, 38.0f, 8},
        {"heal stops at the maximum", HitInfo::healKind, 30, 0.0f, 0.0f, 30.0f, 50.0f, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero->stats->hp = c.hpBefore;
        hero->armour = c.armour;
        // The heal rows script 0.0, which would dodge a damage hit, to prove that healing pays no
        // heed to the roll.
        Random::Script({c.dodgeRoll});
        HitInfo hit = HeroHit(c.kind, c.amount);
        hero->ReceiveHit(hit);
        Random::ClearScript();
        EXPECT_FLOAT_EQ(hero->stats->hp, c.hpAfter);
        // The hit is changed in place: a dodge zeroes its amount, while a heal that overflows
        // keeps 30 although only 20 points were restored.
        EXPECT_EQ(hit.amount, c.amountAfter);
    }
}

TEST_F(HeroUnitTest, StunAndInstantKillDoNotTouchAHero) {
    HitInfo hit = HeroHit(HitInfo::damageKind, 5);
    hit.stun = true;
    hit.instantKill = true;
    Random::Script({50.0f});
    hero->ReceiveHit(hit);
    EXPECT_FLOAT_EQ(hero->stats->hp, 45.0f);
    EXPECT_FALSE(hero->frozen);
    EXPECT_EQ(hero->skeleton->timeScale, 1.0f);
}

TEST_F(HeroUnitTest, RageFromAttacksAndFromDamage) {
    // Each call adds 30, and the fourth stops at the cap of 100 instead of reaching 120.
    for (float expected : {30.0f, 60.0f, 90.0f, 100.0f}) {
        hero->AddRage(false, 0);
        EXPECT_FLOAT_EQ(hero->stats->rage, expected);
    }
    hero->ResetRage();
    EXPECT_FLOAT_EQ(hero->stats->rage, 0.0f);

    // Half the maximum hit points fills the bar at once; a dodged hit adds nothing.
    Random::Script({0.0f, 50.0f});
    // The scripted rolls are used in order: 0.0 is under the 4 percent chance and dodges this hit,
    // 50.0 lets the next one land.
    HitInfo dodged = HeroHit(HitInfo::damageKind, 25);
    hero->ReceiveHit(dodged);
    EXPECT_FLOAT_EQ(hero->stats->rage, 0.0f);
    HitInfo half = HeroHit(HitInfo::damageKind, 25);
    hero->ReceiveHit(half);
    EXPECT_FLOAT_EQ(hero->stats->rage, 100.0f);
}

TEST_F(HeroUnitTest, KillingHitStillGivesRageAndARevivedHeroKeepsIt) {
    Random::Script({50.0f});
    // 60 exceeds the 50 hit points, so this kills; the rage gain must not be skipped by the death.
    HitInfo hit = HeroHit(HitInfo::damageKind, 60);
    hero->ReceiveHit(hit);
    EXPECT_TRUE(hero->gameObject()->CompareTag(core::Tags::dead));
    EXPECT_FLOAT_EQ(hero->stats->rage, 100.0f);
    // Reviving restores the tag and full hit points but leaves rage as it was.
    hero->Revive();
    EXPECT_TRUE(hero->gameObject()->CompareTag(core::Tags::hero));
    EXPECT_FLOAT_EQ(hero->stats->hp, hero->stats->maxHp);
    EXPECT_FLOAT_EQ(hero->stats->rage, 100.0f);
}

// Kept as the game has it: the defeat that started with the last death comes even after a revival.
TEST_F(HeroUnitTest, DefeatOneScaledSecondAfterTheLastHeroFallsEvenIfRevived) {
    // Half speed separates the two clocks: one scaled second lasts two unscaled ones, which is the
    // 2.0 measured below.
    platform::Time::SetTimeScale(0.5f);
    const float realStart = platform::Time::unscaledTime();
    Random::Script({50.0f});
    HitInfo hit = HeroHit(HitInfo::damageKind, 60);
    hero->ReceiveHit(hit);
    RunSeconds(0.5f, kFrame);
    hero->Revive();
    // This brings the scaled time since the death to 0.9375 seconds, one frame short of the
    // defeat.
    RunSeconds(0.4375f, kFrame);
    EXPECT_EQ(CountLines("defeated"), 0);
    Step(kFrame);
    EXPECT_EQ(CountLines("defeated"), 1);
    EXPECT_FLOAT_EQ(platform::Time::unscaledTime() - realStart, 2.0f);
    RunSeconds(2.0f, kFrame);
    EXPECT_EQ(CountLines("defeated"), 1);
}

TEST_F(HeroUnitTest, AutoModeWithFullRageUsesTheSavedSkillOnAnEmptyField) {
    core::SaveStore::SetHeroSkillChoice(core::HeroType::Hero1, core::SkillSlot::Skill2);
    // The dead tag alone takes the enemy off the field; its hit points stay untouched.
    Enemy(0)->gameObject()->SetTag(std::string(core::Tags::dead));
    hero->stats->rage = 100.0f;
    Roster()->autoMode = true;
    hero->AutoAct();
    // The choice, the acted flag and the spent rage are all set within the call, before a frame
    // passes.
    EXPECT_EQ(hero->chosenSkill, core::SkillSlot::Skill2);
    EXPECT_TRUE(hero->acted);
    EXPECT_FLOAT_EQ(hero->stats->rage, 0.0f);
    RunBattleSeconds(1.0f);
    // The swing ends the action; with no enemy left no enemy phase follows.
    EXPECT_TRUE(Roster()->canAct.empty());
    EXPECT_EQ(CountLines("enemy"), 0);
}

TEST_F(HeroUnitTest, FindEnemyTargetsOnAnEmptyFieldIsEmpty) {
    Enemy(0)->gameObject()->SetTag(std::string(core::Tags::dead));
    EXPECT_TRUE(HeroUnit::FindEnemyTargets(true).empty());
    EXPECT_TRUE(HeroUnit::FindEnemyTargets(false).empty());
}

TEST_F(HeroUnitTest, StageXpShareAtStepThree) {
    core::GameState::stageXp = 90;
    hero->stats->gear.xpBonus = 10.0f;
    // The number is looked up with no frame in between, so it must be created while the event is
    // being raised.
    core::GameEvents::RaiseStageClearStep(core::ClearStep::XpShared);
    // 90 shared by one hero, plus its gear's tenth.
    platform::GameObject* number = platform::GameObject::Find("RewardNumber");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetComponent<platform::Tk2dTextMesh>()->text(), "+99");
    EXPECT_FALSE(hero->GetComponent<platform::Collider2D>()->enabled());
}

TEST_F(HeroUnitTest, AHeroAtTheLevelCapShowsItsShareButGainsNothing) {
    hero->stats->level = HeroUnit::maxXpLevel;
    hero->stats->xp = 0.0f;
    core::GameState::stageXp = 1000;
    core::GameEvents::RaiseStageClearStep(core::ClearStep::XpShared);
    RunBattleSeconds(1.5f);
    EXPECT_EQ(hero->stats->level, HeroUnit::maxXpLevel);
    EXPECT_FLOAT_EQ(hero->stats->xp, 0.0f);
}

// In the home scene the team view shows which heroes are still locked.
class LockedLookTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The scene is registered as a builder that runs on load. Names come from the enum because
        // Hero() finds each hero by that name.
        platform::SceneRegistry::Register(std::string(core::Keys::homeSceneName), [] {
            platform::GameObject* stand = platform::GameObject::Create("TeamView");
            stand->AddComponent<TeamViewStand>();
            platform::GameObject* prefab = platform::Resources::LoadPrefab(content::UnitPrefabs::drillHero);
            for (int kind : {1, 2}) {
                platform::GameObject* hero = platform::Instantiate(prefab, stand->transform());
                hero->SetName(std::string(platform::EnumName(static_cast<core::HeroType>(kind))));
                hero->GetComponent<HeroUnit>()->heroType = static_cast<core::HeroType>(kind);
            }
        });
        platform::SceneManager::LoadScene(core::Keys::homeSceneName);
        Step();
    }

    HeroUnit* Hero(int kind) {
        return platform::GameObject::Find(platform::EnumName(static_cast<core::HeroType>(kind)))
            ->GetComponent<HeroUnit>();
    }
    bool HasLockedMarker(HeroUnit* hero) {
        platform::Transform* marker = hero->transform()->Find(BattleNames::lockedMarkerChild);
        // A destroyed object can stay attached for a while, so one already marked for destruction
        // counts as gone.
        return marker && !marker->gameObject()->IsDestroyPending();
    }
};

TEST_F(LockedLookTest, TeamViewShowsLockedHeroesGreyWithAMarker) {
    core::EventHub::RaiseTeamViewToggled(true);
    HeroUnit* open = Hero(1);
    HeroUnit* locked = Hero(2);
    EXPECT_FLOAT_EQ(open->skeleton->skeleton().r, 1.0f);
    EXPECT_FALSE(HasLockedMarker(open));
    EXPECT_FLOAT_EQ(locked->skeleton->skeleton().r, 0.5f);
    EXPECT_FALSE(locked->GetComponent<platform::Collider2D>()->enabled());
    EXPECT_TRUE(HasLockedMarker(locked));
    // Opening again adds no second marker; once recruited the marker goes.
    core::EventHub::RaiseTeamViewToggled(true);
    // Both heroes come from one prefab, so the marker is the only child they may differ by.
    EXPECT_EQ(locked->transform()->childCount(), open->transform()->childCount() + 1);
    locked->stats->Unlock();
    // Closing the view refreshes the look too, so the unlock shows without opening it again.
    core::EventHub::RaiseTeamViewToggled(false);
    EXPECT_FALSE(HasLockedMarker(locked));
    EXPECT_TRUE(locked->GetComponent<platform::Collider2D>()->enabled());
    EXPECT_FLOAT_EQ(locked->skeleton->skeleton().g, 1.0f);
}

}  // namespace
}  // namespace fern::battle
