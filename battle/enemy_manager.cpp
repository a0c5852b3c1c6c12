/*
 * Runs the enemy phase from two lists, the enemies known and those still to act. The phase event
 * refreshes both, then starts the front enemy or, with nobody queued, hands the turn on at once.
 * An enemy stays at the front while it acts, so Dequeue or Forget has to take it off before
 * NextEnemyAct is called again, or the same one acts twice.
 */
#include "battle/enemy_manager.h"

#include "battle/enemy_unit.h"
#include "battle/object_lists.h"
#include "core/character_progress.h"
#include "core/game_events.h"
#include "core/tags.h"

namespace fern::battle {

using core::GameEvents;
using platform::GameObject;
using platform::Ref;

void EnemyManager::Start() {
    CollectEnemies();
}

void EnemyManager::OnEnable() {
    GameEvents::EnemyPhaseStarted.Add(this, &EnemyManager::StartEnemyPhase);
}

void EnemyManager::OnDisable() {
    GameEvents::EnemyPhaseStarted.Remove(this, &EnemyManager::StartEnemyPhase);
}

void EnemyManager::StartEnemyPhase() {
    CollectEnemies();
    if (!actionQueue.empty()) {
        NextEnemyAct();
    } else {
        EndEnemyPhase();
    }
}

void EnemyManager::CollectEnemies() {
    ListNewEnemies();
    QueueReadyEnemies();
}

void EnemyManager::ListNewEnemies() {
    for (GameObject* enemy : GameObject::FindGameObjectsWithTag(core::Tags::enemy))
        if (!ObjectLists::Contains(allEnemies, enemy)) allEnemies.emplace_back(enemy);
}

void EnemyManager::QueueReadyEnemies() {
    // Walks a copy, so a change to allEnemies during the loop cannot invalidate the iteration.
    const std::vector<Ref<GameObject>> listed = allEnemies;
    for (const Ref<GameObject>& object : listed) {
        EnemyUnit* enemy = object ? object->GetComponent<EnemyUnit>() : nullptr;
        if (enemy && enemy->stunned) {
            // Not queued, and the flag stays set until the end of the frame, so collecting again
            // within this frame skips the enemy too.
            StartCoroutine(SkipTurnRoutine(enemy));
        } else if (!ObjectLists::Contains(actionQueue, object.get())) {
            actionQueue.push_back(object);
        }
    }
}

void EnemyManager::NextEnemyAct() {
    if (actionQueue.empty()) return;
    // Held by value because the erasures below shift the queue, and a reference to its front would
    // no longer name this entry.
    const Ref<GameObject> first = actionQueue.front();
    EnemyUnit* enemy = first ? first->GetComponent<EnemyUnit>() : nullptr;
    if (!enemy) {
        std::erase(allEnemies, first);
        std::erase(actionQueue, first);
        return;
    }
    enemy->TakeTurn();
}

platform::Routine EnemyManager::SkipTurnRoutine(Ref<EnemyUnit> enemy) {
    co_await platform::WaitForEndOfFrame{};
    if (enemy) enemy->stunned = false;
}

void EnemyManager::EndEnemyPhase() {
    if (core::CharacterProgress::GetBattleKind() != 0) {
        core::CharacterProgress::RaiseCompanionPhaseStarted();
    } else {
        GameEvents::RaisePlayerPhaseStarted();
    }
}

bool EnemyManager::IsQueued(const GameObject* enemy) const {
    return ObjectLists::Contains(actionQueue, enemy);
}

void EnemyManager::Forget(const GameObject* enemy) {
    ObjectLists::Remove(allEnemies, enemy);
    ObjectLists::Remove(actionQueue, enemy);
}

void EnemyManager::Dequeue(const GameObject* enemy) {
    ObjectLists::Remove(actionQueue, enemy);
}

}  // namespace fern::battle
