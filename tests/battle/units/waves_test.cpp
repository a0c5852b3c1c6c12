/*
 * Checks how enemies enter and leave the field: which manager runs a stage, how waves and summons
 * fill the slots, and when a wave counts as cleared. A journal component notes the signals in the
 * fixture's lines, and the tests kill or destroy enemies, step a frame and count those lines. The
 * step matters, since a cleared wave is reported on the frame after the last kill and destroyed
 * objects stay until a frame has passed. The later tests load a plain number of enemies without a
 * stage layout and cover summons, the enemy phase and the defeat of the party.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/enemies/enemy_unit.h"
#include "battle/heroes/hero_unit.h"
#include "battle/units/enemy_manager.h"
#include "battle/units/wave_spawner.h"
#include "content/stage_layouts.h"
#include "content/unit_prefabs.h"
#include "core/game_events.h"
#include "core/game_state.h"
#include "core/stage_mode.h"
#include "core/tags.h"
#include "platform/base/enum_names.h"
#include "platform/base/random.h"
#include "platform/objects/engine.h"
#include "platform/objects/resources.h"
#include "tests/battle/battle_fixture.h"

namespace fern::battle {
namespace {

using core::GameEvents;
using core::GameState;
using core::HitInfo;
using platform::GameObject;

// Notes the wave signals: "spawned", "cleared" and "step <n>".
class WaveJournal : public platform::Behaviour {
public:
    // Paired with OnDisable because the event lists are static, while the journal lives only as
    // long as its battle.
    void OnEnable() override {
        GameEvents::WaveSpawned.Add(this, &WaveJournal::OnSpawned);
        GameEvents::WaveCleared.Add(this, &WaveJournal::OnCleared);
        GameEvents::StageClearStep.Add(this, &WaveJournal::OnStep);
    }
    void OnDisable() override {
        GameEvents::WaveSpawned.Remove(this, &WaveJournal::OnSpawned);
        GameEvents::WaveCleared.Remove(this, &WaveJournal::OnCleared);
        GameEvents::StageClearStep.Remove(this, &WaveJournal::OnStep);
    }

private:
    void OnSpawned() { test::Note("spawned"); }
    void OnCleared() { test::Note("cleared"); }
    void OnStep(core::ClearStep step) { test::Note("step " + std::to_string(static_cast<int>(step))); }
};

// A free function, so it can be handed to LoadBattle as the setup step or called from a longer
// one. It has to run before the first wave, whose spawn the tests count.
void AddWaveJournal() {
    GameObject::Create("WaveJournal")->AddComponent<WaveJournal>();
}

class WavesTest : public test::BattleTest {
protected:
    // The mode is set before the load because it decides which of the two managers stays active.
    void LoadStage(int stage, core::StageMode mode = core::StageMode::Regular0) {
        GameState::stageIndex = stage;
        GameState::currentStage->number = stage;
        GameState::currentStage->mode = mode;
        LoadBattle({.heroes = 1, .stages = true}, &AddWaveJournal);
    }

    // One fixed draw serves this hit, and clearing the script keeps it from steering later ones.
    static void Kill(EnemyUnit* enemy) {
        HitInfo hit(HitInfo::damageKind);
        hit.amount = 100000;
        hit.instantKill = true;
        platform::Random::Script({50.0f});
        enemy->ReceiveHit(hit);
        platform::Random::ClearScript();
    }

    static GameObject* DrillPrefab() {
        return platform::Resources::LoadPrefab(content::UnitPrefabs::drillEnemy);
    }

    // The enemies in the slot that are not on their way out.
    static std::vector<EnemyUnit*> EnemiesIn(int slot) {
        // The slot object must exist. A destroyed enemy remains a child until the frame ends, so
        // those pending are left out; passing true also finds enemies that are switched off.
        GameObject* holder = GameObject::Find("Slot" + std::to_string(slot));
        std::vector<EnemyUnit*> found;
        for (EnemyUnit* enemy : holder->GetComponentsInChildren<EnemyUnit>(true))
            if (!enemy->gameObject()->IsDestroyPending()) found.push_back(enemy);
        return found;
    }

    // Goes through the engine's object list so that a manager that has been switched off is found
    // too. Templates are skipped because a prefab can carry the same name.
    EnemyManager* ManagerNamed(std::string_view name) {
        for (const auto& object : engine().objects())
            if (object && object->name() == name && !object->isTemplate())
                return object->GetComponent<EnemyManager>();
        return nullptr;
    }
};

TEST_F(WavesTest, StageLayoutSpawnsWaveZeroAndSetsTheWaveCount) {
    LoadStage(1);
    EXPECT_EQ(GameState::waveCount, 3);
    ASSERT_NE(Enemy(0), nullptr);
    ASSERT_NE(Enemy(1), nullptr);
    // The first wave fills two of the three slots, so the manager lists 2 enemies but 3 slots.
    EXPECT_EQ(Enemy(2), nullptr);
    EXPECT_EQ(Manager()->allEnemies.size(), 2u);
    EXPECT_EQ(Manager()->slots.size(), 3u);
    EXPECT_EQ(CountLines("spawned"), 1);
}

TEST_F(WavesTest, OnlyTheManagerThatFitsTheStageKindStaysActive) {
    struct Case {
        core::StageMode mode;
        std::string_view active;
        std::string_view idle;
    };
    for (const Case& c : {Case{core::StageMode::Regular0, "EnemyManager", "TokenEnemyManager"},
                          Case{core::StageMode::Regular2, "EnemyManager", "TokenEnemyManager"},
                          Case{core::StageMode::Token, "TokenEnemyManager", "EnemyManager"}}) {
        SCOPED_TRACE(platform::EnumName(c.mode));
        LoadStage(0, c.mode);
        EnemyManager* active = ManagerNamed(c.active);
        EnemyManager* idle = ManagerNamed(c.idle);
        ASSERT_NE(active, nullptr);
        ASSERT_NE(idle, nullptr);
        EXPECT_TRUE(active->gameObject()->activeSelf());
        EXPECT_FALSE(idle->gameObject()->activeSelf());
        // The spawner hands its enemies to the manager of its stage kind.
        EXPECT_EQ(active->allEnemies.size(), 1u);
        EXPECT_TRUE(idle->allEnemies.empty());
        ASSERT_NE(Enemy(0), nullptr);
        EXPECT_EQ(Enemy(0)->enemyManager.get(), active);
    }
}

TEST_F(WavesTest, AStagePastTheLastLayoutIsLoggedAndSpawnsNothing) {
    // Two layouts exist, with indices 0 and 1, so 2 is the first index past the end.
    LoadStage(2);
    EXPECT_TRUE(log().Contains("EnemyManager: no layout for stage 2 of 2"));
    EXPECT_EQ(GameObject::FindWithTag(core::Tags::enemy), nullptr);
    // Time passes with an empty field, which must not be taken for a cleared wave.
    RunBattleSeconds(2.0f);
    EXPECT_EQ(CountLines("spawned"), 0);
    EXPECT_EQ(CountLines("cleared"), 0);
}

TEST_F(WavesTest, TheLastEnemyOfAWaveReportsItClearedOnce) {
    LoadStage(1);
    Kill(Enemy(0));
    RunBattleSeconds(0.5f);
    EXPECT_EQ(CountLines("cleared"), 0);
    Kill(Enemy(1));
    // The kill alone reports nothing; the check runs on the next frame.
    EXPECT_EQ(CountLines("cleared"), 0);
    Step(kFrame);
    EXPECT_EQ(CountLines("cleared"), 1);
    // The index has already moved on when the report is out, so the next wave to spawn is wave 1.
    EXPECT_EQ(GameState::waveIndex, 1);
    RunBattleSeconds(2.0f);
    EXPECT_EQ(CountLines("cleared"), 1);
}

TEST_F(WavesTest, AWaveWithAnEmptyEntryLeavesItsSlotEmptyAndReportsOnce) {
    LoadStage(1);
    Kill(Enemy(0));
    Kill(Enemy(1));
    Step(kFrame);
    ASSERT_EQ(GameState::waveIndex, 1);
    // The test gives the banner's signals itself: first the reset, then a frame in which the old
    // bodies go, and then the next wave.
    GameEvents::RaiseFieldReset();
    Step(kFrame);
    GameEvents::StartNextWave();
    EXPECT_EQ(CountLines("spawned"), 2);
    // An empty entry keeps its place in the wave, so the other two enemies stand in slots 1 and 2
    // and do not move up.
    EXPECT_TRUE(EnemiesIn(0).empty());
    for (int slot : {1, 2}) {
        ASSERT_EQ(EnemiesIn(slot).size(), 1u) << "slot " << slot;
        EXPECT_FALSE(EnemiesIn(slot).front()->dead);
    }
    EXPECT_EQ(Manager()->allEnemies.size(), 2u);
    // The new wave is reported too, once it falls.
    Kill(EnemiesIn(1).front());
    Kill(EnemiesIn(2).front());
    Step(kFrame);
    EXPECT_EQ(CountLines("cleared"), 2);
    EXPECT_EQ(GameState::waveIndex, 2);
}

TEST_F(WavesTest, ALivingSummonHoldsTheWaveOpen) {
    LoadStage(1);
    Kill(Enemy(0));
    // Slot 0 holds only a body, so it counts as free and the summon takes it.
    Manager()->SpawnInSlots(DrillPrefab(), 1);
    Step(kFrame);
    EnemyUnit* summon = Enemy(0);
    ASSERT_NE(summon, nullptr);
    EXPECT_FALSE(summon->dead);
    // Only the enemy in slot 1 is listed; the summon is alive but not in the list.
    EXPECT_EQ(Manager()->allEnemies.size(), 1u);
    Kill(Enemy(1));
    RunBattleSeconds(1.0f);
    // The list is empty here while the summon still stands, so a check of the list alone would
    // clear the wave too early.
    EXPECT_TRUE(Manager()->allEnemies.empty());
    EXPECT_EQ(CountLines("cleared"), 0);
    Kill(summon);
    Step(kFrame);
    EXPECT_EQ(CountLines("cleared"), 1);
}

TEST_F(WavesTest, LastWaveClearedRaisesClearStepZero) {
    LoadStage(0);
    Kill(Enemy(0));
    Step(kFrame);
    // The only wave of a stage is also its last, so the stage's clear step takes the place of the
    // cleared report.
    EXPECT_EQ(CountLines("cleared"), 0);
    EXPECT_EQ(CountLines("step 0"), 1);
}

TEST_F(WavesTest, AnEmptyWaveIsLoggedAndStillClearedSoTheBattleGoesOn) {
    GameState::stageIndex = 0;
    LoadBattle({.heroes = 1, .enemies = 0}, [] {
        AddWaveJournal();
        GameObject* manager = GameObject::Find("EnemyManager");
        // One slot and one wave without entries. As no enemy will ever die in it, the wave has to
        // be cleared without a kill.
        content::StageLayouts::Add(manager->transform(), {.slots = {{2.0f, -1.5f, 0.0f}}, .waves = {{}}});
    });
    EXPECT_TRUE(log().Contains("WaveSpawner: wave 0 has no entries"));
    EXPECT_EQ(CountLines("spawned"), 1);
    Step(kFrame);
    EXPECT_EQ(CountLines("step 0"), 1);
}

// Slots 0 to 3 hold a living enemy, a dead one and nothing twice.
TEST_F(WavesTest, SummonsFillEmptySlotsAndDeadOnesInOrderUpToTheCount) {
    struct Case {
        int count;
        std::vector<int> filled;
    };
    // A count of 2 fills slots 1 and 2, 0 and -1 fill none, and 5 stops at the three free slots
    // without touching the living enemy.
    for (const Case& c : {Case{2, {1, 2}}, Case{0, {}}, Case{-1, {}}, Case{1, {1}}, Case{5, {1, 2, 3}}}) {
        SCOPED_TRACE(c.count);
        LoadBattle({.heroes = 1, .enemies = 4});
        EnemyManager* manager = Manager();
        // This battle has no stage layout, so the slots are listed by hand; their order is the
        // order in which they fill.
        for (int slot = 0; slot < 4; ++slot)
            manager->slots.emplace_back(GameObject::Find("Slot" + std::to_string(slot))->transform());
        GameObject* living = Enemy(0)->gameObject();
        GameObject* body = Enemy(1)->gameObject();
        Kill(Enemy(1));
        // Slots 2 and 3 are emptied outright, while the kill leaves a body in slot 1. The step
        // below completes the removal.
        platform::Destroy(Enemy(2)->gameObject());
        platform::Destroy(Enemy(3)->gameObject());
        Step(kFrame);
        const std::size_t listed = manager->allEnemies.size();

        manager->SpawnInSlots(DrillPrefab(), c.count);
        // Slot 1 is the first free one, so a count of 1 is enough to have its body removed.
        EXPECT_EQ(body->IsDestroyPending(), c.count >= 1);
        EXPECT_FALSE(living->IsDestroyPending());
        for (int slot = 0; slot < 4; ++slot) {
            const bool filled = std::find(c.filled.begin(), c.filled.end(), slot) != c.filled.end();
            const std::vector<EnemyUnit*> there = EnemiesIn(slot);
            // Slots 0 and 1 hold one enemy in every case, living or dead, so only the last two can
            // be empty.
            if (slot >= 2 && !filled) {
                EXPECT_TRUE(there.empty()) << "slot " << slot;
                continue;
            }
            ASSERT_EQ(there.size(), 1u) << "slot " << slot;
            EXPECT_EQ(there.front()->dead, slot == 1 && !filled) << "slot " << slot;
        }
        EXPECT_EQ(EnemiesIn(0).front()->gameObject(), living);
        // The copies wait for the next enemy phase to be listed.
        EXPECT_EQ(manager->allEnemies.size(), listed);
        Step(kFrame);
    }
}

// The enemy phase would hang when the enemy due to act was gone before its turn.
TEST_F(WavesTest, AnEnemyRemovedBeforeItsTurnStillLetsTheEnemyPhaseEnd) {
    struct Case {
        int enemies;
        int removed;
    };
    // Covers the first of two enemies, the first of three and the middle one. The last is never
    // removed, because the hero attacks it.
    for (const Case& c : {Case{2, 0}, Case{3, 0}, Case{3, 1}}) {
        SCOPED_TRACE(c.enemies * 10 + c.removed);
        LoadBattle({.heroes = 1, .enemies = c.enemies});
        for (int slot = 0; slot < c.enemies; ++slot) {
            // High health and no dodging keep the hero's blows landing without killing, so the one
            // enemy missing is the one destroyed below.
            Enemy(slot)->hp = 9999;
            Enemy(slot)->dodgeChance = 0.0f;
        }
        // One round, so the manager has listed every enemy.
        AttackWith(Hero(1), Enemy(c.enemies - 1));
        // The second player phase marks the end of the round, the first having come with the start
        // of the battle.
        ASSERT_TRUE(RunUntil([&] { return CountLines("player") == 2; }, 100, kFrame));
        lines.clear();
        platform::Destroy(Enemy(c.removed)->gameObject());
        Step(kFrame);
        AttackWith(Hero(1), Enemy(c.enemies - 1));
        ASSERT_TRUE(RunUntil([&] { return CountLines("player") == 1; }, 100, kFrame));
        // The round has to hold exactly one enemy phase, neither skipped nor repeated because of
        // the gap.
        EXPECT_EQ(CountLines("enemy"), 1);
    }
}

// A blow on a hero already down started a second defeat and a second defeat signal.
TEST_F(WavesTest, ASecondLethalHitOnAFallenHeroDoesNotDefeatThePartyTwice) {
    LoadBattle({.heroes = 1, .enemies = 1});
    HeroUnit* hero = Hero(1);
    for (int blow = 0; blow < 2; ++blow) {
        HitInfo hit(HitInfo::damageKind);
        // More than the hero can survive, so the second blow lands a quarter of a second after the
        // first has felled him.
        hit.amount = 100000;
        platform::Random::Script({99.0f});
        hero->ReceiveHit(hit);
        platform::Random::ClearScript();
        RunBattleSeconds(0.25f);
    }
    // Leaves time for a second defeat signal to come before the count.
    RunBattleSeconds(2.0f);
    EXPECT_EQ(CountLines("defeated"), 1);
}

}  // namespace
}  // namespace fern::battle
