#pragma once

#include "platform/skeleton/skeleton_data.h"

namespace fern::platform {

class GameObject;
class PolygonCollider2D;

struct SkeletonUtility {
    // A 2D polygon collider on the object with the bounding box's outline (its bone's space taken as the
    // object's own).
    static PolygonCollider2D* AddBoundingBoxAsComponent(const BoundingBoxAttachment& box, GameObject& object,
                                                        bool isTrigger = true);
};

}  // namespace fern::platform
