#pragma once

#include "platform/physics2d/collider_2d.h"

namespace fern::platform {

// A circle of `radius` around `offset` in local space. It stays round: the radius grows with the larger of
// the object's x and y scale.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    ColliderShape2D WorldShape() const override;

protected:
    bool ShapeSettingsChanged() const override;

private:
    mutable float keptRadius_ = 0.0f;
};

}  // namespace fern::platform
