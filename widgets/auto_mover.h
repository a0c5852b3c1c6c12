#pragma once

#include "platform/base/math.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/objects/transform.h"

namespace fern::ui {

// Follows a target smoothly, kept within bounds on each axis.
class AutoMover : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> target;
    platform::Vector3 offset;
    platform::Vector3 minBounds;
    platform::Vector3 maxBounds;
    float speed = 5.0f;

    void Update() override;
};

}  // namespace fern::ui
