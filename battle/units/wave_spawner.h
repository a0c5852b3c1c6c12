#pragma once

#include <vector>

#include "battle/units/enemy_wave.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/objects/transform.h"

namespace fern::battle {

class EnemyManager;

// A stage layout's waves: it tells the stage state how many there are, spawns wave 0 into its slots when
// it starts and each later wave when the wave starts, and clears the dead bodies when the field is reset.
class WaveSpawner : public platform::Behaviour {
public:
    // Every active transform below the spawner, depth first; filled when it starts.
    std::vector<platform::Ref<platform::Transform>> slots;
    std::vector<EnemyWave> waves;
    // The enemy manager's object of the current stage kind.
    platform::Ref<platform::Transform> battleRoot;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void SpawnWave(int wave);
    void ClearSlots();

private:
    void ListSlots();
    EnemyManager* Manager() const;
};

}  // namespace fern::battle
