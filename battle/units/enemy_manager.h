#pragma once

#include <vector>

#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/objects/transform.h"
#include "platform/time/routine.h"

namespace fern::battle {

class EnemyUnit;

// Runs the enemy phase (lists the living enemies, lets them act one after the other and hands the turn on
// when the last one is done) and the waves: it switches on the chosen stage's layout, reports each wave
// cleared once and places summoned enemies into the spawn slots. The stage layouts it holds are described
// with StageLayout.
class EnemyManager : public platform::Behaviour {
public:
    // Which stages the manager serves: 0 every stage but token stages, 1 token stages only, any other value
    // every stage.
    int modeFilter = 0;
    // Every living enemy the manager knows of.
    std::vector<platform::Ref<platform::GameObject>> allEnemies;
    // The enemies still to act in this enemy phase, the first one acting.
    std::vector<platform::Ref<platform::GameObject>> actionQueue;
    // The wave-cleared report was made for the current wave; armed again when the next wave is spawned.
    bool waveClearedRaised = false;
    // The spawn slots of the active stage layout, handed over by its wave spawner.
    std::vector<platform::Ref<platform::Transform>> slots;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ActivateStageLayout();
    void StartEnemyPhase();
    void CollectEnemies();
    void NextEnemyAct();
    // The stunned enemy sits this phase out and may act again in the next one.
    platform::Routine SkipTurnRoutine(platform::Ref<EnemyUnit> enemy);
    // Raises the companion phase when a companion fights, else the next player phase.
    static void EndEnemyPhase();

    // Up to `count` copies of the template, in slot order, into slots that are empty or hold a dead enemy
    // (whose body goes). The copies join the lists at the next enemy phase.
    void SpawnInSlots(platform::GameObject* prefab, int count);
    void SpawnAtSlot(platform::GameObject* prefab, int slotIndex);

    bool IsQueued(const platform::GameObject* enemy) const;
    void Forget(const platform::GameObject* enemy);
    void Dequeue(const platform::GameObject* enemy);

    void OnPlayerPhase();
    void OnWaveStarted(int wave);
    void OnWaveSpawned();

private:
    bool FitsStage() const;
    bool FieldIsClear();
    void ListNewEnemies();
    void QueueReadyEnemies();
};

}  // namespace fern::battle
