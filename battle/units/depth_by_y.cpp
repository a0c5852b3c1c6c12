/*
 * Derives an object's depth, and in the battle scene its size, from its height every frame.
 */
#include "battle/units/depth_by_y.h"

#include <cmath>

#include "core/keys.h"
#include "platform/objects/scene_manager.h"
#include "platform/objects/transform.h"

namespace fern::battle {

void DepthByY::Update() {
    platform::Transform* self = transform();
    platform::Vector3 position = self->position();
    // y = 5 gives z = -9 and y = -5 gives z = -11.
    position.z = 0.2f * position.y - 10.0f;
    self->SetPosition(position);
    if (platform::SceneManager::GetActiveSceneName() != core::Keys::battleSceneName) return;
    const platform::Vector3 one{1.0f, 1.0f, 1.0f};
    // Grows with the distance from y = 0 either way: 4 and -4 both give 1.1.
    self->SetLocalScale(one + one * std::fabs(position.y) * 0.025f);
}

}  // namespace fern::battle
