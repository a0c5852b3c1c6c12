/*
 * Fills the slots below it with the enemies of one wave at a time. Awake finds the enemy manager's
 * object for the stage's mode and reports the wave count; Start lists the slots, hands them to the
 * manager and spawns wave 0. Later waves arrive through WaveStarted, and FieldReset empties the
 * slots between them. Spawned enemies become children of their slots and are also entered in the
 * manager's allEnemies.
 */
#include "battle/units/wave_spawner.h"

#include <string>

#include "battle/units/battle_names.h"
#include "battle/units/enemy_manager.h"
#include "core/game_events.h"
#include "core/game_state.h"
#include "core/stage_mode.h"
#include "platform/base/log.h"
#include "platform/objects/engine.h"

namespace fern::battle {

using core::GameEvents;
using core::GameState;
using platform::GameObject;
using platform::Transform;

namespace {}  // namespace

void WaveSpawner::Awake() {
    // The stage must be chosen before this object awakes: its mode decides which manager is looked
    // for.
    const bool tokenStage = GameState::currentStage->mode == core::StageMode::Token;
    GameObject* root =
        GameObject::Find(tokenStage ? BattleNames::tokenEnemyManagerObject : BattleNames::enemyManagerObject);
    battleRoot = root ? root->transform() : nullptr;
    if (!root) platform::Log::Warning("WaveSpawner: no enemy manager for this kind of stage");
    GameState::SetWaveCount(static_cast<int>(waves.size()));
}

void WaveSpawner::Start() {
    // The slots have to be listed before the first spawn. Enemies are parented to slots, so a
    // later listing would take their transforms for slots as well.
    ListSlots();
    if (EnemyManager* manager = Manager()) manager->slots = slots;
    SpawnWave(0);
}

void WaveSpawner::ListSlots() {
    slots.clear();
    for (Transform* below : gameObject()->GetComponentsInChildren<Transform>())
        if (below != transform()) slots.emplace_back(below);
}

void WaveSpawner::OnEnable() {
    GameEvents::WaveStarted.Add(this, &WaveSpawner::SpawnWave);
    GameEvents::FieldReset.Add(this, &WaveSpawner::ClearSlots);
}

void WaveSpawner::OnDisable() {
    GameEvents::WaveStarted.Remove(this, &WaveSpawner::SpawnWave);
    GameEvents::FieldReset.Remove(this, &WaveSpawner::ClearSlots);
}

void WaveSpawner::SpawnWave(int wave) {
    if (wave < 0 || wave >= static_cast<int>(waves.size())) {
        platform::Log::Error("WaveSpawner: the stage has no wave " + std::to_string(wave));
        return;
    }
    if (GameObject* leftover = GameObject::Find(BattleNames::leftoverObject)) platform::Destroy(leftover);
    const EnemyWave& entries = waves[static_cast<std::size_t>(wave)];
    // An empty wave would leave the field silent for ever; as one of empty entries it is cleared at once.
    if (entries.entries.empty())
        platform::Log::Error("WaveSpawner: wave " + std::to_string(wave) + " has no entries");
    EnemyManager* manager = Manager();
    for (std::size_t i = 0; i < entries.entries.size(); ++i) {
        const GameObject* prefab = entries.entries[i].get();
        // Skipping without closing up keeps entry and slot numbers equal: a wave of A, empty, B
        // fills slots 0 and 2.
        if (!prefab) continue;
        // A missing slot ends the spawning, but enemies already placed stay and the wave is still
        // announced below. Empty entries beyond the last slot do no harm, as they are skipped
        // before this test.
        if (i >= slots.size() || !slots[i]) {
            platform::Log::Error("WaveSpawner: wave " + std::to_string(wave) +
                                 " has more entries than slots");
            break;
        }
        Transform* slot = slots[i].get();
        GameObject* enemy =
            platform::Instantiate(prefab, slot->position(), platform::Quaternion::identity(), slot);
        if (manager && enemy) manager->allEnemies.emplace_back(enemy);
    }
    // Raised after the loop, so listeners find the wave's enemies already in allEnemies.
    GameEvents::RaiseWaveSpawned();
}

// The first child of a slot is the body the last wave left there.
void WaveSpawner::ClearSlots() {
    for (const platform::Ref<Transform>& slot : slots) {
        if (!slot) continue;
        for (Transform* child : slot->children()) {
            // A body already being destroyed can still be listed as a child. Passing over it lets
            // a reset reach the next live one, and the break limits each reset to one body per
            // slot.
            if (child->gameObject()->IsDestroyPending()) continue;
            platform::Destroy(child->gameObject());
            break;
        }
    }
}

EnemyManager* WaveSpawner::Manager() const {
    // Looked up on each call and null when no manager object was found, so callers test the
    // result.
    return battleRoot ? battleRoot->gameObject()->GetComponent<EnemyManager>() : nullptr;
}

}  // namespace fern::battle
