#pragma once

#include <vector>

#include "core/hit_info.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::battle {

// An attack that sweeps across the field from the world origin and hits every hero in its path.
class HitTweenObject : public platform::Behaviour {
public:
    static constexpr float sweepSeconds = 1.5f;
    static constexpr float sweepEndX = -30.0f;

    core::HitInfo hit{core::HitInfo::damageKind};

    void Launch(const core::HitInfo& launched);
    void OnTriggerEnter2D(platform::Collider2D* other) override;

private:
    bool AlreadyHit(const platform::GameObject* hero) const;
    void SelfDestroy();

    // A hero that leaves and enters again in the same pass is not hit twice.
    std::vector<platform::Ref<platform::GameObject>> struck_;
};

}  // namespace fern::battle
