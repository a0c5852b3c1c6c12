#pragma once

#include "platform/objects/transform.h"
#include "platform/physics2d/collider_2d.h"

namespace fern::platform {

// A rectangle of `size` centred on `offset` in the object's local space.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1.0f, 1.0f};

    ColliderShape2D WorldShape() const override;

protected:
    bool ShapeSettingsChanged() const override;

private:
    mutable Vector2 keptSize_;
};

}  // namespace fern::platform
