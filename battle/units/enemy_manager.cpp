#include "battle/units/enemy_manager.h"

#include <string>

#include "battle/enemies/enemy_unit.h"
#include "battle/units/object_lists.h"
#include "battle/units/stage_layout.h"
#include "core/character_progress.h"
#include "core/game_events.h"
#include "core/game_state.h"
#include "core/stage_mode.h"
#include "core/tags.h"
#include "platform/base/log.h"
#include "platform/objects/engine.h"

namespace fern::battle {

using core::GameEvents;
using core::GameState;
using platform::GameObject;
using platform::Ref;
using platform::Transform;

namespace {

constexpr int kOrdinaryOnly = 0;
constexpr int kTokenOnly = 1;

// The enemy in the slot that is not already on its way out, or none.
EnemyUnit* EnemyIn(const Transform& slot) {
    for (EnemyUnit* enemy : slot.gameObject()->GetComponentsInChildren<EnemyUnit>(true))
        if (!enemy->gameObject()->IsDestroyPending()) return enemy;
    return nullptr;
}

}  // namespace

void EnemyManager::Awake() {
    if (!FitsStage()) gameObject()->SetActive(false);
    waveClearedRaised = true;
    ActivateStageLayout();
}

bool EnemyManager::FitsStage() const {
    const bool tokenStage = GameState::currentStage->mode == core::StageMode::Token;
    if (modeFilter == kOrdinaryOnly) return !tokenStage;
    if (modeFilter == kTokenOnly) return tokenStage;
    return true;
}

void EnemyManager::ActivateStageLayout() {
    const std::vector<StageLayout*> layouts = gameObject()->GetComponentsInChildren<StageLayout>(true);
    const int index = GameState::stageIndex;
    if (index >= 0 && index < static_cast<int>(layouts.size())) {
        layouts[static_cast<std::size_t>(index)]->gameObject()->SetActive(true);
        return;
    }
    // A manager without layouts is a practice field that is filled by other means.
    if (gameObject()->activeSelf() && !layouts.empty())
        platform::Log::Error("EnemyManager: no layout for stage " + std::to_string(index) + " of " +
                             std::to_string(layouts.size()) + "; no wave comes");
}

void EnemyManager::Start() {
    CollectEnemies();
}

void EnemyManager::OnEnable() {
    GameEvents::PlayerPhaseStarted.Add(this, &EnemyManager::OnPlayerPhase);
    GameEvents::EnemyPhaseStarted.Add(this, &EnemyManager::StartEnemyPhase);
    GameEvents::WaveStarted.Add(this, &EnemyManager::OnWaveStarted);
    GameEvents::WaveSpawned.Add(this, &EnemyManager::OnWaveSpawned);
}

void EnemyManager::OnDisable() {
    GameEvents::PlayerPhaseStarted.Remove(this, &EnemyManager::OnPlayerPhase);
    GameEvents::EnemyPhaseStarted.Remove(this, &EnemyManager::StartEnemyPhase);
    GameEvents::WaveStarted.Remove(this, &EnemyManager::OnWaveStarted);
    GameEvents::WaveSpawned.Remove(this, &EnemyManager::OnWaveSpawned);
}

void EnemyManager::Update() {
    if (waveClearedRaised || !FieldIsClear()) return;
    // Marked first: the report may start the next wave before it returns.
    waveClearedRaised = true;
    GameEvents::OnWaveCleared();
}

// Summoned enemies never join the list before an enemy phase, so the tag is asked as well; an entry whose
// object was removed without dying no longer holds the wave open.
bool EnemyManager::FieldIsClear() {
    std::erase_if(allEnemies, [](const Ref<GameObject>& enemy) { return !enemy; });
    return allEnemies.empty() && !GameObject::FindWithTag(core::Tags::enemy);
}

void EnemyManager::OnPlayerPhase() {
    ListNewEnemies();
}

// The spawner may hear the wave's start first and arm the report before this runs, so the report is left
// as it is.
void EnemyManager::OnWaveStarted(int) {
    actionQueue.clear();
}

void EnemyManager::OnWaveSpawned() {
    waveClearedRaised = false;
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
    const std::vector<Ref<GameObject>> listed = allEnemies;
    for (const Ref<GameObject>& object : listed) {
        EnemyUnit* enemy = object ? object->GetComponent<EnemyUnit>() : nullptr;
        if (enemy && enemy->stunned) {
            StartCoroutine(SkipTurnRoutine(enemy));
        } else if (!ObjectLists::Contains(actionQueue, object.get())) {
            actionQueue.push_back(object);
        }
    }
}

// An enemy removed before its turn is passed over; when none is left to act the phase ends, as it would
// after the last turn.
void EnemyManager::NextEnemyAct() {
    if (actionQueue.empty()) return;
    while (!actionQueue.empty()) {
        const Ref<GameObject> first = actionQueue.front();
        if (EnemyUnit* enemy = first ? first->GetComponent<EnemyUnit>() : nullptr) {
            enemy->TakeTurn();
            return;
        }
        std::erase(allEnemies, first);
        std::erase(actionQueue, first);
    }
    EndEnemyPhase();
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

void EnemyManager::SpawnInSlots(GameObject* prefab, int count) {
    if (!prefab) {
        platform::Log::Warning("EnemyManager: nothing to summon");
        return;
    }
    int placed = 0;
    for (int index = 0; index < static_cast<int>(slots.size()) && placed < count; ++index) {
        const Transform* slot = slots[static_cast<std::size_t>(index)].get();
        if (!slot) continue;
        EnemyUnit* occupant = EnemyIn(*slot);
        if (occupant && !occupant->dead) continue;
        SpawnAtSlot(prefab, index);
        if (occupant) platform::Destroy(occupant->gameObject());
        ++placed;
    }
}

void EnemyManager::SpawnAtSlot(GameObject* prefab, int slotIndex) {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(slots.size()) ||
        !slots[static_cast<std::size_t>(slotIndex)]) {
        platform::Log::Warning("EnemyManager: no spawn slot " + std::to_string(slotIndex));
        return;
    }
    Transform* slot = slots[static_cast<std::size_t>(slotIndex)].get();
    platform::Instantiate(prefab, slot->position(), platform::Quaternion::identity(), slot);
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
