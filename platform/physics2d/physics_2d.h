#pragma once

#include <limits>
#include <vector>

#include "platform/base/math.h"

namespace fern::platform {

class Collider2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    float distance = 0.0f;

    Transform* transform() const;
    explicit operator bool() const { return collider != nullptr; }
};

// Queries over the live 2D colliders, and the physics step.
//
// Where several colliders answer, the front-most comes first: the smallest world z (nearest a camera that
// looks down +z), then the later in scene order (drawn over the other). A ray with a zero direction is a
// point test and returns the front-most collider over the point, like OverlapPoint. A ray that starts
// inside a collider hits it at distance 0. Masks are layer bits; the default leaves out layer 2
// ("Ignore Raycast"). Triggers are hit like any collider.
struct Physics2D {
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
    static constexpr int AllLayers = ~0;

    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    // Every collider over the point, front-most first.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = DefaultRaycastLayers);
    // The nearest collider along a 3D ray (each collider lies in the plane z = its depth), as a camera's
    // pointer ray sees them; at equal distance the later in scene order wins. Distance is along `direction`
    // as given.
    static RaycastHit2D GetRayIntersection(Vector3 origin, Vector3 direction,
                                           float distance = std::numeric_limits<float>::infinity(),
                                           int layerMask = DefaultRaycastLayers);
    struct Ray {
        Vector3 origin;
        Vector3 direction;
        float distance = std::numeric_limits<float>::infinity();
        int layerMask = DefaultRaycastLayers;
    };
    // GetRayIntersection for each ray (the pointer's, one a camera), into `hits`: the colliders' world
    // shapes are worked out once for all of them.
    static void GetRayIntersections(const std::vector<Ray>& rays, std::vector<RaycastHit2D>& hits);

    // The physics step, run by the engine after every fixed update: rigid-body moves, then trigger messages.
    // Two live colliders that overlap, where at least one is a trigger and at least one has a rigid body
    // (not the same one), are in contact. Each step, in scene order of the colliders: first OnTriggerExit2D
    // for contacts that ended, then OnTriggerEnter2D for new contacts and OnTriggerStay2D for lasting ones;
    // each message goes to the enabled behaviours of one collider's object with the other collider, the
    // earlier collider's object first. A collider that is disabled, deactivated or destroyed ends its
    // contacts at that moment.
    static void Simulate();
};

}  // namespace fern::platform
