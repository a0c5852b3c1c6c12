#pragma once

#include <string>
#include <vector>

#include "content/unit_prefabs.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/objects/transform.h"

namespace fern::content {

// Fills its slots with copies of one enemy prefab (practice enemies unless told otherwise) when it starts, as
// a stage's wave spawner does with the first wave: after the enemy manager's own start, so the first enemy
// phase lists them.
class DrillWave : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::Transform>> slots;
    std::string prefabName{UnitPrefabs::drillEnemy};

    void Start() override;
};

}  // namespace fern::content
