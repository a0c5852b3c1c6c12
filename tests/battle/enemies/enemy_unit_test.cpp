/*
 * Checks the behaviour shared by enemies on a practice enemy: taking hits, gauge, stun, scaling by
 * stage level, rage, damage rolls, loot and movement. The fixture loads one hero and one enemy,
 * and Spawn adds copies for tests that need fresh units or changed prefab values. ReceiveHit
 * writes its outcome back into the hit record, so tests read both the unit and the record. Random
 * draws are scripted in the order the code takes them; for a hit the dodge roll comes first, and a
 * kill goes on to the loot rolls. ClearScript drops what is left of a script.
 */
#include "battle/enemies/enemy_unit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/heroes/hero_unit.h"
#include "battle/units/battle_names.h"
#include "content/effect_prefabs.h"
#include "content/unit_prefabs.h"
#include "core/character_progress.h"
#include "core/game_events.h"
#include "core/game_state.h"
#include "core/hit_effect_kind.h"
#include "core/inventory.h"
#include "core/keys.h"
#include "core/save_store.h"
#include "core/stage_mode.h"
#include "core/tags.h"
#include "platform/base/random.h"
#include "platform/canvas/image.h"
#include "platform/objects/engine.h"
#include "platform/objects/resources.h"
#include "platform/persistence/player_prefs.h"
#include "tests/battle/battle_fixture.h"

namespace fern::battle {
namespace {

using core::GameState;
using core::HitInfo;
using platform::Random;

// Builds a plain damage record. Tests keep it in a variable because ReceiveHit changes it.
HitInfo Damage(int amount) {
    HitInfo hit(HitInfo::damageKind);
    hit.amount = amount;
    return hit;
}

class EnemyUnitTest : public test::BattleTest {
protected:
    // The base set-up has to run before the battle is loaded. The null check is an assertion, so a
    // failed load stops the test before its body uses the pointer.
    void SetUp() override {
        BattleTest::SetUp();
        LoadBattle({.heroes = 1, .enemies = 1});
        enemy = Enemy(0);
        ASSERT_NE(enemy, nullptr);
    }

    // An extra practice enemy made from the prefab as it is configured now.
    EnemyUnit* Spawn(std::string_view name = "DrillEnemy") {
        platform::GameObject* prefab = platform::Resources::LoadPrefab(content::UnitPrefabs::drillEnemy);
        // A copy of the text, since the prefab is renamed next and must get its old name back.
        const std::string prefabName = prefab->name();
        // Copies keep the prefab's name from the moment they wake.
        prefab->SetName(std::string(name));
        platform::GameObject* copy = platform::Instantiate(prefab, {5.0f, -1.5f, 0.0f}, {});
        // The prefab is shared by later calls, so a changed name would pass on to their copies.
        prefab->SetName(prefabName);
        return copy->GetComponent<EnemyUnit>();
    }

    // Speaks for the fixture's enemy only; units from Spawn have to be asked themselves.
    std::string Animation() const { return enemy->skeleton->state().ToString(); }

    EnemyUnit* enemy = nullptr;
};

TEST_F(EnemyUnitTest, HitReceptionTable) {
    // amountAfter and killFlagAfter describe the hit record once the unit is done with it. Armour
    // of 0.25 turns 10 into 7.5, rounded to 8, leaving 92 of 100 hit points and no hurt animation.
    // A boss clears the instant kill flag and takes the plain 10.
    struct Case {
        const char* name;
        int amount;
        float armour;
        bool instantKill;
        bool boss;
        int hpAfter;
        int amountAfter;
        bool killFlagAfter;
        const char* animation;
    };
    const Case cases[] = {
        {"armour 0.25 keeps 8 of 10", 10, 0.25f, false, false, 92, 8, false, "Idle"},
        {"no armour: hurt", 10, 0.0f, false, false, 90, 10, false, "Hurt"},
        {"instant kill on a boss is a plain hit", 10, 0.0f, true, true, 90, 10, false, "Hurt"},
        {"instant kill", 10, 0.0f, true, false, 0, 10, true, "Dead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new unit for each row, so that hit points start at 100 and a death does not carry
        // over.
        EnemyUnit* unit = Spawn();
        unit->armour = c.armour;
        unit->isBoss = c.boss;
        HitInfo hit = Damage(c.amount);
        hit.instantKill = c.instantKill;
        // 50 is a dodge roll that misses; without it a row could fail by chance.
        Random::Script({50.0f});
        unit->ReceiveHit(hit);
        Random::ClearScript();
        EXPECT_EQ(unit->hp, c.hpAfter);
        EXPECT_EQ(hit.amount, c.amountAfter);
        EXPECT_EQ(hit.instantKill, c.killFlagAfter);
        EXPECT_EQ(unit->dead, c.hpAfter == 0);
        EXPECT_EQ(unit->skeleton->state().ToString(), c.animation);
    }
}

TEST_F(EnemyUnitTest, ADodgedRecordPassesItsZeroOnAndTheGaugeStays) {
    EnemyUnit* second = Spawn();
    HitInfo hit = Damage(30);
    // The first unit dodges at 4.9 and the second does not at 50, so the second takes the hit, but
    // with nothing left in it.
    Random::Script({4.9f, 50.0f});
    enemy->ReceiveHit(hit);
    second->ReceiveHit(hit);
    EXPECT_EQ(enemy->hp, 100);
    EXPECT_FLOAT_EQ(enemy->gauge, 0.0f);
    EXPECT_EQ(Animation(), "Dodge");
    // The record reached the second target with its amount already at 0.
    EXPECT_EQ(second->hp, 100);
    // One sound for two hits confirms that the second unit kept its hit points without dodging.
    EXPECT_EQ(CountLines("sfx Dodge"), 1);
}

// The gain is the damage as a percentage of half the maximum, with the half taken in whole
// numbers. For 101 the half is 50, so 25 damage gives 50 just as it does for 100; for 10 the half
// is 5, and 1 damage gives 20.
TEST_F(EnemyUnitTest, GaugeFillsByTheShareOfHalfTheHitPoints) {
    struct Case {
        int maxHp;
        int amount;
        float gain;
    };
    const Case cases[] = {{100, 25, 50.0f}, {100, 50, 100.0f}, {101, 25, 50.0f}, {10, 1, 20.0f}};
    for (const Case& c : cases) {
        // Packs both numbers into one for the trace: 101 and 25 read as 101025.
        SCOPED_TRACE(c.maxHp * 1000 + c.amount);
        enemy->maxHp = c.maxHp;
        // AddGauge adds to what is there, so each row has to start from an empty gauge.
        enemy->ResetGauge();
        enemy->AddGauge(true, c.amount);
        EXPECT_FLOAT_EQ(enemy->gauge, c.gain);
    }
    enemy->ResetGauge();
    // With false the gain is the fixed one for an attack, and the amount of 0 does not matter.
    enemy->AddGauge(false, 0);
    EXPECT_FLOAT_EQ(enemy->gauge, EnemyUnit::gaugePerAttack);
}

// Kept as the game has it: half of one hit point is zero, so the share is infinite.
TEST_F(EnemyUnitTest, AMaximumOfOneHitPointMakesTheGaugeInfinite) {
    enemy->maxHp = 1;
    enemy->AddGauge(true, 1);
    EXPECT_TRUE(std::isinf(enemy->gauge));
}

TEST_F(EnemyUnitTest, StunFreezesTheUnitUnderOneMarkerAndLastsOneEnemyPhase) {
    HitInfo hit = Damage(5);
    hit.stun = true;
    // Misses the dodge, so that the stun takes hold.
    Random::Script({50.0f});
    enemy->ReceiveHit(hit);
    EXPECT_TRUE(enemy->stunned);
    // A time scale of 0 holds the skeleton in its current pose.
    EXPECT_EQ(enemy->skeleton->timeScale, 0.0f);
    EXPECT_EQ(CountObjectsNamed(BattleNames::stunMarkerChild), 1);

    // The skipped phase clears the flag a frame later; the marker stays until the next phase starts.
    core::GameEvents::RaiseEnemyPhaseStarted();
    Step(kFrame);
    EXPECT_FALSE(enemy->stunned);
    EXPECT_EQ(CountObjectsNamed(BattleNames::stunMarkerChild), 1);

    // Stunned again while the old marker still hangs on it: still one marker.
    hit = Damage(5);
    hit.stun = true;
    Random::Script({50.0f});
    enemy->ReceiveHit(hit);
    EXPECT_TRUE(enemy->stunned);
    EXPECT_EQ(CountObjectsNamed(BattleNames::stunMarkerChild), 1);
}

TEST_F(EnemyUnitTest, TierThreeBossScaling) {
    // Level and prefab values must be in place before Spawn, since the copy scales itself as it
    // wakes.
    GameState::currentStage->level = 3;
    // Clears the range left by the enemy loaded in the set-up, so the one checked below comes from
    // the boss.
    GameState::currentStage->coinRange = {};
    auto* prefab =
        platform::Resources::LoadPrefab(content::UnitPrefabs::drillEnemy)->GetComponent<EnemyUnit>();
    prefab->isBoss = true;
    prefab->hp = 500;
    prefab->damage = {10.0f, 20.0f};
    prefab->coins = 5;
    EnemyUnit* boss = Spawn();
    EXPECT_EQ(boss->hp, 6500);
    EXPECT_EQ(boss->maxHp, 6500);
    EXPECT_EQ(boss->xp, 1700);
    EXPECT_EQ(boss->damage, (platform::Vector2{52.0f, 62.0f}));
    // Coins grow by two for each level: 5 + 3 x 2 = 11. The stage's range then runs from two below
    // that up to it, 9 to 11.
    EXPECT_EQ(boss->coins, 11);
    EXPECT_EQ(GameState::currentStage->coinRange, (platform::Vector2{9.0f, 11.0f}));
}

TEST_F(EnemyUnitTest, ScalingByTierKind) {
    // objectName matters because the exemption goes by the name of the object. The exempt unit
    // keeps its hit points, experience and damage at level 2 but still gets the coins, 5 + 2 x 2 =
    // 9, while a token stage scales none of them.
    struct Case {
        const char* name;
        int level;
        core::StageMode mode;
        const char* objectName;
        int hp;
        int xp;
        float minDamage;
        int coins;
    };
    const Case cases[] = {
        {"tier 0", 0, core::StageMode::Regular0, "DrillEnemy", 100, 100, 10.0f, 5},
        {"token stage", 2, core::StageMode::Token, "DrillEnemy", 100, 100, 10.0f, 5},
        {"tier 2", 2, core::StageMode::Regular0, "DrillEnemy", 1000, 400, 25.0f, 9},
        {"exempt at tier 2", 2, core::StageMode::Regular0, "TrainingDummy", 100, 100, 10.0f, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState::currentStage->level = c.level;
        GameState::currentStage->mode = c.mode;
        // Each row must set the range itself and not pass on what the row before left.
        GameState::currentStage->coinRange = {};
        EnemyUnit* unit = Spawn(c.objectName);
        EXPECT_EQ(unit->hp, c.hp);
        EXPECT_EQ(unit->xp, c.xp);
        EXPECT_FLOAT_EQ(unit->damage.x, c.minDamage);
        EXPECT_EQ(unit->coins, c.coins);
        EXPECT_EQ(GameState::currentStage->coinRange,
                  (platform::Vector2{static_cast<float>(c.coins - 2), static_cast<float>(c.coins)}));
    }
}

TEST_F(EnemyUnitTest, EnrageForcesCriticalsForFourPhasesThenCalmsDown) {
    // Only the unit's own phase handler: nobody takes a turn.
    Manager()->SetEnabled(false);
    // With no chance of its own, a critical can come only from the rage.
    enemy->critChance = 0.0f;
    enemy->Enrage(0.25f);
    // The roll before any phase start counts as the first of the four phases.
    EXPECT_TRUE(enemy->RollHit(core::HitEffectKind::Slash, 1.0f).critical);
    // Three phase starts leave the rage in place; the fourth, after the loop, ends it and brings
    // the size back to 1.
    for (int phase = 1; phase <= 3; ++phase) {
        core::GameEvents::RaiseEnemyPhaseStarted();
        RunBattleSeconds(1.0f);
        EXPECT_TRUE(enemy->RollHit(core::HitEffectKind::Slash, 1.0f).critical) << phase;
        EXPECT_FLOAT_EQ(enemy->transform()->localScale().x, 1.15f);
    }
    core::GameEvents::RaiseEnemyPhaseStarted();
    RunBattleSeconds(1.0f);
    EXPECT_FALSE(enemy->RollHit(core::HitEffectKind::Slash, 1.0f).critical);
    EXPECT_FLOAT_EQ(enemy->transform()->localScale().x, 1.0f);
}

// Both ranges are drawn whether or not the hit is critical, so a roll uses three draws. The drawn
// damage is cut to a whole number before the factor: 27.9 becomes 27, times 1.5 is 40.5, giving
// 40. In the normal roll 27.9 is drawn and passed over, and 12.5 becomes 12, giving 18.
TEST_F(EnemyUnitTest, RollHitDrawsTheCriticalRangeFirst) {
    enemy->damage = {10.0f, 20.0f};
    enemy->critChance = 50.0f;
    // Critical roll, then the critical range (20 to 30), then the normal range (10 to 20).
    Random::Script({10.0f, 27.9f, 12.5f});
    HitInfo critical = enemy->RollHit(core::HitEffectKind::Spark, 1.5f);
    EXPECT_TRUE(critical.critical);
    EXPECT_EQ(critical.amount, 40);
    EXPECT_EQ(critical.effect, core::HitEffectKind::Spark);
    Random::Script({90.0f, 27.9f, 12.5f});
    EXPECT_EQ(enemy->RollHit(core::HitEffectKind::Spark, 1.5f).amount, 18);
}

// itemRoll is compared with the chance in percent, and the item drops only when it is strictly
// below.
struct LootCase {
    const char* name;
    int xp;
    float itemRoll;
    bool item;
};

// 40 experience gives a chance of 40 / 20 = 2. 400 would give 20 but is held at 10, so a roll of
// 9.99 drops an item and 10 does not.
TEST_F(EnemyUnitTest, ItemChanceIsATwentiethOfTheExperienceUpToTen) {
    const LootCase cases[] = {
        {"xp 40 below 2", 40, 1.99f, true},
        {"xp 40 at 2", 40, 2.0f, false},
        {"xp 400 below 10", 400, 9.99f, true},
        {"xp 400 at 10", 400, 10.0f, false},
    };
    for (const LootCase& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyUnit* unit = Spawn();
        unit->xp = c.xp;
        // Items of earlier rows are still in the scene, so only the difference counts.
        const int itemsBefore = CountObjectsNamed(content::EffectPrefabs::commonDropItem);
        // The first draw misses the dodge and the second is the item roll under test.
        Random::Script({50.0f, c.itemRoll, 50.0f, 5.0f});
        // Far more than the unit's hit points, so one hit kills.
        HitInfo hit = Damage(1000);
        unit->ReceiveHit(hit);
        Random::ClearScript();
        EXPECT_EQ(CountObjectsNamed(content::EffectPrefabs::commonDropItem) - itemsBefore, c.item ? 1 : 0);
    }
}

TEST_F(EnemyUnitTest, TheFirstItemOnStageTwoIsForcedOnceAndCommon) {
    GameState::stageIndex = 2;
    Random::Script({50.0f, 0.0f});
    HitInfo hit = Damage(1000);
    enemy->ReceiveHit(hit);
    EXPECT_EQ(CountObjectsNamed(content::EffectPrefabs::commonDropItem), 1);
    // The flag is kept in the preferences and stops the next kill from being given an item as
    // well.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(core::Keys::firstItemDropKey), 1);

    // Later kills roll: a high item roll and then coins.
    EnemyUnit* next = Spawn();
    // 99 is above the highest item chance of 10, so this kill drops coins.
    Random::Script({50.0f, 99.0f, 5.0f});
    HitInfo again = Damage(1000);
    next->ReceiveHit(again);
    Random::ClearScript();
    // Both kinds are added up, so the one item left is that of the first kill and the second
    // brought neither.
    EXPECT_EQ(CountObjectsNamed(content::EffectPrefabs::commonDropItem) +
                  CountObjectsNamed(content::EffectPrefabs::rareDropItem),
              1);
}

TEST_F(EnemyUnitTest, ADroppedItemGoesIntoTheGearBag) {
    std::vector<platform::Image*> bag;
    for (int slot = 1; slot <= 3; ++slot) {
        // Each bag image is named after the key under which its content is saved.
        bag.push_back(MakeComponent<platform::Image>(core::Keys::BagSlot(slot)));
        core::Inventory::slots.emplace_back(bag.back());
    }
    // Fills slot 1, so the dropped item has to find the next free one, slot 2.
    core::Inventory::AddToFirstFreeSlot("Hero2Helmet0");
    GameState::stageIndex = 2;
    Random::Script({50.0f, 0.0f});
    HitInfo hit = Damage(1000);
    enemy->ReceiveHit(hit);
    Random::ClearScript();
    // The item reaches the bag only as the frames go on, not within the hit.
    Step(kFrame);
    EXPECT_EQ(platform::PlayerPrefs::GetString(core::Keys::BagSlot(2)),
              content::EffectPrefabs::commonDropItem);
}

// The reward of 52 is 33, half of it as boost (16.5, counted as 16) and a tenth for the companion
// (3.3, counted as 3).
TEST_F(EnemyUnitTest, DoubleCoinsSplitIntoTensAndOnesAndTheRewardFollowsTheLastPickup) {
    core::SaveStore::SetDoubleCoins();
    enemy->coins = 10;
    enemy->xp = 33;
    GameState::SetXpBoost(0.5f);
    core::CharacterProgress::CompanionXpBonus::Set(10.0f);
    // Coins 8 to 10 drawn as 9, doubled to 18: one big pickup and eight small ones.
    Random::Script({50.0f, 99.0f, 9.0f});
    HitInfo hit = Damage(1000);
    enemy->ReceiveHit(hit);
    Random::ClearScript();
    RunBattleSeconds(0.5f);
    EXPECT_EQ(CountObjectsNamed("BigCoin"), 1);
    EXPECT_EQ(CountObjectsNamed("SmallCoin"), 8);
    // 9 pickups: the reward comes 1.35 s after the kill, 33 + 16 + 3 experience.
    EXPECT_EQ(GameState::stageXp, 0);
    // Brings the time since the kill to 1.5 s, past the 1.35 s of the reward; the check at 0.5 s
    // came before it.
    RunBattleSeconds(1.0f);
    EXPECT_EQ(GameState::stageXp, 52);
}

TEST_F(EnemyUnitTest, TokenStageKillPaysTokensAtOnceAndDropsNothing) {
    GameState::currentStage->mode = core::StageMode::Token;
    auto* prefab =
        platform::Resources::LoadPrefab(content::UnitPrefabs::drillEnemy)->GetComponent<EnemyUnit>();
    // A token stage does not scale, so the copy starts with exactly these 250 hit points, which
    // pay two tokens.
    prefab->hp = 250;
    EnemyUnit* unit = Spawn();
    // Tokens live in the save and may not start at 0, so the gain is measured.
    const int tokensBefore = core::SaveStore::GetTokens();
    Random::Script({50.0f});
    HitInfo hit = Damage(1000);
    unit->ReceiveHit(hit);
    Random::ClearScript();
    Step(kFrame);
    EXPECT_EQ(core::SaveStore::GetTokens() - tokensBefore, 2);
    EXPECT_EQ(CountObjectsNamed("SmallCoin") + CountObjectsNamed(content::EffectPrefabs::commonDropItem), 0);
    EXPECT_EQ(GameState::stageXp, 0);
}

// A dead enemy must be out of the battle at once: tagged as dead, gone from the manager's list,
// its bar hidden and its collider off. The checks run with no time passing after the kill.
TEST_F(EnemyUnitTest, DeathRetagsAndLeavesTheManagersLists) {
    Random::Script({50.0f, 99.0f, 5.0f});
    HitInfo hit = Damage(1000);
    enemy->ReceiveHit(hit);
    Random::ClearScript();
    EXPECT_TRUE(enemy->gameObject()->CompareTag(core::Tags::dead));
    EXPECT_TRUE(Manager()->allEnemies.empty());
    EXPECT_FALSE(enemy->hpBar->gameObject()->activeSelf());
    EXPECT_FALSE(enemy->GetComponent<platform::Collider2D>()->enabled());
    // A second hit restarts the death animation but does not die again.
    HitInfo again = Damage(5);
    Random::Script({50.0f});
    enemy->ReceiveHit(again);
    EXPECT_EQ(enemy->skeleton->state().ToString(), "Dead");
}

TEST_F(EnemyUnitTest, LungeStopsBesideTheTargetAndReturnHomeComesBack) {
    HeroUnit* hero = Hero(1);
    // No turn has chosen a target here, so the test sets the one that LungeToTarget reads.
    enemy->targets = {hero->gameObject()};
    // Hero collider: x -2.5 to -1.5, y -1.5 to 0.5; the enemy's own is one wide.
    const platform::Vector3 strike = enemy->GetStrikePosition(hero->gameObject());
    // The hero's right edge at -1.5 plus half the enemy's width, 0.5, puts the two side by side at
    // -1.
    EXPECT_FLOAT_EQ(strike.x, -1.0f);
    EXPECT_FLOAT_EQ(strike.y, -1.55f);
    EXPECT_FLOAT_EQ(strike.z, hero->GetHitPoint().z);
    // The second argument keeps the enemy 0.5 to the right of the strike position, so it stops at
    // x -0.5.
    enemy->LungeToTarget(0.25f, 0.5f);
    // Longer than the 0.25 s of the motion, so the enemy has come to rest when its position is
    // compared.
    RunBattleSeconds(0.375f);
    EXPECT_EQ(enemy->transform()->position(), (strike + platform::Vector3{0.5f, 0.0f, 0.0f}));
    enemy->ReturnHome(0.25f);
    RunBattleSeconds(0.375f);
    EXPECT_EQ(enemy->transform()->position(), enemy->startPosition);
}

// With no target the lunge must not move the enemy, and the hit point asked for falls back to the
// enemy's own centre.
TEST_F(EnemyUnitTest, WithoutATargetTheMotionsThatNeedOneStayPut) {
    enemy->targets.clear();
    enemy->LungeToTarget(0.25f, 0.5f);
    RunBattleSeconds(0.375f);
    EXPECT_EQ(enemy->transform()->position(), enemy->startPosition);
    EXPECT_EQ(enemy->GetTargetHitPoint(), enemy->GetCentrePoint());
}

}  // namespace
}  // namespace fern::battle
