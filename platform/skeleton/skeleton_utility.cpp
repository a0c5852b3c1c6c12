/*
 * Turns a bounding box's flat coordinate list into a polygon collider newly added to the object.
 */
#include "platform/skeleton/skeleton_utility.h"

#include "platform/objects/game_object.h"
#include "platform/physics2d/polygon_collider_2d.h"

namespace fern::platform {

PolygonCollider2D* SkeletonUtility::AddBoundingBoxAsComponent(const BoundingBoxAttachment& box,
                                                              GameObject& object, bool isTrigger) {
    auto* collider = object.AddComponent<PolygonCollider2D>();
    collider->isTrigger = isTrigger;
    // Testing i + 1 leaves out an unpaired last number: five coordinates give two points.
    for (std::size_t i = 0; i + 1 < box.vertices.size(); i += 2)
        collider->points.push_back({box.vertices[i], box.vertices[i + 1]});
    return collider;
}

}  // namespace fern::platform
