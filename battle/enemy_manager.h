#pragma once

#include <vector>

#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/time/routine.h"

namespace fern::battle {

class EnemyUnit;

// Runs the enemy phase: lists the living enemies, lets them act one after the other and hands the turn on
// when the last one is done.
class EnemyManager : public platform::Behaviour {
public:
    // Every living enemy the manager knows of.
    std::vector<platform::Ref<platform::GameObject>> allEnemies;
    // The enemies still to act in this enemy phase, the first one acting.
    std::vector<platform::Ref<platform::GameObject>> actionQueue;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartEnemyPhase();
    void CollectEnemies();
    void NextEnemyAct();
    // The stunned enemy sits this phase out and may act again in the next one.
    platform::Routine SkipTurnRoutine(platform::Ref<EnemyUnit> enemy);
    // Raises the companion phase when a companion fights, else the next player phase.
    static void EndEnemyPhase();

    bool IsQueued(const platform::GameObject* enemy) const;
    void Forget(const platform::GameObject* enemy);
    void Dequeue(const platform::GameObject* enemy);

private:
    void ListNewEnemies();
    void QueueReadyEnemies();
};

}  // namespace fern::battle
