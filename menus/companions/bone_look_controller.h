#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/objects/transform.h"
#include "platform/skeleton/skeleton_animation.h"

namespace fern::ui {

// Leans one bone of its skeleton with the sideways movement of a target (its own object unless set), and
// lets it come back upright while the target is still.
class BoneLookController : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> target;
    std::string boneName;
    float minAngle = -45.0f;
    float maxAngle = 45.0f;
    // Lean gained per unit of movement per second.
    float turnSpeed = 300.0f;
    float returnSpeed = 10.0f;
    float followSpeed = 300.0f;
    // Movements below it count as still.
    float deadZone = 0.01f;
    // Follow the change of velocity instead of the velocity.
    bool useAcceleration = false;
    platform::Ref<platform::SkeletonAnimation> skeleton;
    float lean = 0.0f;
    // The bone's index in the skeleton, -1 when it has none of that name.
    int bone = -1;
    platform::Vector3 velocity;
    platform::Vector3 acceleration;
    platform::Vector3 lastPosition;

    void Start() override;
    void Update() override;
    void OnBonesUpdated(platform::SkeletonAnimation& animation);

private:
    float Movement() const;
};

}  // namespace fern::ui
