/*
 * Loads the prefab once, then places an unrotated copy at the position of each slot that is set,
 * skipping empty ones.
 */
#include "content/drill_wave.h"

#include "platform/objects/engine.h"
#include "platform/objects/resources.h"

namespace fern::content {

void DrillWave::Start() {
    platform::GameObject* prefab = platform::Resources::LoadPrefab(prefabName);
    for (const platform::Ref<platform::Transform>& slot : slots)
        if (slot)
            platform::Instantiate(prefab, slot->position(), platform::Quaternion::identity(), slot.get());
}

}  // namespace fern::content
