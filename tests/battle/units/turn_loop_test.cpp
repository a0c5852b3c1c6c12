#include <gtest/gtest.h>

#include <vector>

#include "battle/enemies/enemy_unit.h"
#include "battle/heroes/hero_unit.h"
#include "battle/units/battle_names.h"
#include "battle/units/enemy_manager.h"
#include "battle/units/hero_roster.h"
#include "core/character_progress.h"
#include "core/game_events.h"
#include "core/tags.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "tests/battle/battle_fixture.h"

namespace fern::battle {
namespace {

using core::GameEvents;
using core::HitInfo;

std::vector<std::string> Phases(const std::vector<std::string>& lines) {
    std::vector<std::string> phases;
    for (const std::string& line : lines)
        if (line.rfind("sfx ", 0) != 0) phases.push_back(line);
    return phases;
}

using Journal = std::vector<std::string>;

class TurnLoopTest : public test::BattleTest {
protected:
    void Toughen(EnemyUnit* enemy) {
        enemy->hp = 9999;
        enemy->maxHp = 9999;
        enemy->dodgeChance = 0.0f;
    }

    void Stun(EnemyUnit* enemy) {
        HitInfo hit(HitInfo::damageKind);
        hit.amount = 1;
        hit.stun = true;
        platform::Random::Script({50.0f});
        enemy->ReceiveHit(hit);
        platform::Random::ClearScript();
    }
};

TEST_F(TurnLoopTest, AutoModeWithThreeHeroesActsInTurnThenTheEnemyPhase) {
    LoadBattle({.heroes = 3, .enemies = 1});
    Toughen(Enemy(0));
    ASSERT_EQ(Roster()->turnQueue.size(), 3u);
    GameEvents::RaiseAutoBattleChanged(true);
    EXPECT_TRUE(Hero(1)->acted);
    EXPECT_FALSE(Hero(2)->acted);

    ASSERT_TRUE(RunUntil([&] { return Hero(2)->acted; }, 100, kFrame));
    EXPECT_FALSE(Hero(3)->acted);
    ASSERT_TRUE(RunUntil([&] { return Hero(3)->acted; }, 100, kFrame));
    EXPECT_EQ(Phases(lines), (Journal{"player"}));

    ASSERT_TRUE(RunUntil([&] { return CountLines("enemy") == 1; }, 100, kFrame));
    EXPECT_TRUE(Roster()->canAct.empty());

    // The enemy's swing hands the turn back; auto mode goes on with the first hero again.
    ASSERT_TRUE(RunUntil([&] { return Phases(lines).size() == 3; }, 100, kFrame));
    EXPECT_EQ(Phases(lines), (Journal{"player", "enemy", "player"}));
    EXPECT_TRUE(Hero(1)->acted);
    EXPECT_FALSE(Hero(3)->acted);
}

TEST_F(TurnLoopTest, AllHeroesFrozenSitOutOnePhaseAndThawWhenTheyActAgain) {
    LoadBattle({.heroes = 2, .enemies = 1});
    Toughen(Enemy(0));
    AttackWith(Hero(1), Enemy(0));
    AttackWith(Hero(2), Enemy(0));
    RunBattleSeconds(0.5f);
    ASSERT_EQ(Phases(lines), (Journal{"player", "enemy"}));
    Hero(1)->Freeze();
    Hero(2)->Freeze();
    EXPECT_EQ(Hero(1)->skeleton->timeScale, 0.0f);

    // The enemy's turn ends: nobody can act, so the enemy phase follows at once.
    RunBattleSeconds(0.5f);
    EXPECT_EQ(Phases(lines), (Journal{"player", "enemy", "player", "enemy"}));
    EXPECT_FALSE(Hero(1)->frozen);
    EXPECT_FALSE(Hero(2)->frozen);
    EXPECT_TRUE(Roster()->canAct.empty());
    EXPECT_EQ(CountObjectsNamed("Freeze"), 2);

    // In the next player phase they are listed again and the ice goes.
    RunBattleSeconds(0.5f);
    EXPECT_EQ(Phases(lines), (Journal{"player", "enemy", "player", "enemy", "player"}));
    EXPECT_EQ(Roster()->canAct.size(), 2u);
    EXPECT_EQ(Hero(1)->skeleton->timeScale, 1.0f);
    Step(kFrame);
    EXPECT_EQ(CountObjectsNamed("Freeze"), 0);
}

TEST_F(TurnLoopTest, AStunnedEnemySkipsOnePhaseAndThePhaseEndsOnce) {
    LoadBattle({.heroes = 1, .enemies = 2});
    Toughen(Enemy(0));
    Toughen(Enemy(1));
    Stun(Enemy(0));
    AttackWith(Hero(1), Enemy(1));
    RunBattleSeconds(0.5f);
    EXPECT_EQ(Manager()->actionQueue.size(), 1u);
    EXPECT_FALSE(Enemy(0)->stunned);
    RunBattleSeconds(0.5f);
    EXPECT_EQ(Phases(lines), (Journal{"player", "enemy", "player"}));
    EXPECT_NE(Enemy(0)->skeleton->state().ToString(), BattleNames::attackAnimation);

    // In the phase after, its stun look goes and it acts.
    AttackWith(Hero(1), Enemy(1));
    RunBattleSeconds(0.5f);
    EXPECT_EQ(Enemy(0)->skeleton->timeScale, 1.0f);
    EXPECT_EQ(Enemy(0)->skeleton->state().ToString(), BattleNames::attackAnimation);
}

TEST_F(TurnLoopTest, EveryEnemyStunnedEndsTheEnemyPhaseAtOnce) {
    LoadBattle({.heroes = 1, .enemies = 1});
    Toughen(Enemy(0));
    Stun(Enemy(0));
    AttackWith(Hero(1), Enemy(0));
    RunBattleSeconds(0.5f);
    EXPECT_EQ(Phases(lines), (Journal{"player", "enemy", "player"}));
}

TEST_F(TurnLoopTest, AFieldWithNoHeroStopsTheTurnLoopInsteadOfHandingPhasesBackAndForth) {
    LoadBattle({.heroes = 0, .enemies = 0});
    RunBattleSeconds(0.5f);
    EXPECT_EQ(Phases(lines), (Journal{"player"}));
    EXPECT_TRUE(log().Contains("no hero on the field"));
}

// The last hero falling to the last enemy's turn hands over to a player phase with nobody on the field; that
// ordinary defeat logged the guard's error.
TEST_F(TurnLoopTest, TheLastHeroFallingToTheLastEnemyLogsNoError) {
    LoadBattle({.heroes = 1, .enemies = 1});
    Toughen(Enemy(0));
    Hero(1)->Stats()->hp = 1.0f;
    Hero(1)->Stats()->dodgeChance = 0.0f;
    AttackWith(Hero(1), Enemy(0));
    RunBattleSeconds(3.0f);
    ASSERT_EQ(Phases(lines), (Journal{"player", "enemy", "player", "defeated"}));
    EXPECT_TRUE(Hero(1)->gameObject()->CompareTag(core::Tags::dead));
    EXPECT_EQ(log().CountAtLeast(platform::LogLevel::Error), 0);
}

TEST_F(TurnLoopTest, KillingTheLastEnemyOpensNoEnemyPhase) {
    LoadBattle({.heroes = 1, .enemies = 1});
    Enemy(0)->hp = 1;
    Enemy(0)->dodgeChance = 0.0f;
    AttackWith(Hero(1), Enemy(0));
    RunBattleSeconds(1.0f);
    EXPECT_TRUE(Enemy(0)->dead);
    EXPECT_EQ(Phases(lines), (Journal{"player"}));
}

// Ends its turn inside the turn call itself.
class QuickEnemy : public EnemyUnit {
public:
    void NormalAction() override { EndTurn(); }
};

class QuickTurnTest : public TurnLoopTest, public ::testing::WithParamInterface<int> {};

TEST_P(QuickTurnTest, EnemiesEndingTheirTurnsAtOnceEndThePhaseOnce) {
    const int companionKind = GetParam();
    core::CharacterProgress::SetBattleKind(companionKind);
    LoadBattle({.heroes = 1, .enemies = 0});
    std::vector<QuickEnemy*> quick;
    for (const char* name : {"Quick1", "Quick2"}) {
        platform::GameObject* object = MakeObject(name);
        object->SetTag(std::string(core::Tags::enemy));
        quick.push_back(object->AddComponent<QuickEnemy>());
    }
    GameEvents::RaiseEnemyPhaseStarted();
    // Kind 1 is the healer: with every hero at full health it hands over to the player phase at once.
    const Journal expected = companionKind != 0 ? Journal{"player", "enemy", "companion", "player"}
                                                : Journal{"player", "enemy", "player"};
    EXPECT_EQ(Phases(lines), expected);
    EXPECT_TRUE(Manager()->actionQueue.empty());

    // A turn end from an enemy that is not queued would end the phase a second time.
    quick[0]->EndTurn();
    EXPECT_EQ(Phases(lines), expected);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutCompanion, QuickTurnTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return param.param == 0 ? "WithoutCompanion" : "WithCompanion";
                         });

}  // namespace
}  // namespace fern::battle
