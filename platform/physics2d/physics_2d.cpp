#include "platform/physics2d/physics_2d.h"

#include <algorithm>
#include <cmath>

#include "platform/base/small_sort.h"
#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"
#include "platform/physics2d/collider_2d.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/physics2d/trigger_contacts.h"

namespace fern::platform {

namespace {

struct Candidate {
    Collider2D* collider = nullptr;
    // The collider's kept shape: nothing the queries call changes it.
    const ColliderShape2D* shape = nullptr;
    float depth = 0.0f;
    std::size_t order = 0;
};

bool InMask(const Collider2D& collider, int layerMask) {
    const int layer = collider.gameObject()->layer();
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) >> layer & 1u) != 0;
}

struct Hit {
    const Candidate* candidate = nullptr;
    float distance = 0.0f;
    Vector2 point;
};

// The queries call nothing of the game's, so one set of buffers, kept from call to call, serves them all.
struct Scratch {
    std::vector<Candidate> candidates;
    std::vector<Hit> hits;
};

Scratch& QueryBuffers() {
    static Scratch scratch;
    return scratch;
}

const std::vector<Candidate>& LiveColliders(int layerMask) {
    std::vector<Candidate>& found = QueryBuffers().candidates;
    found.clear();
    Engine* engine = Engine::Current();
    if (!engine) return found;
    std::size_t order = 0;
    for (Collider2D* collider : engine->ComponentsOfType<Collider2D>()) {
        ++order;
        if (!collider->isLive() || !InMask(*collider, layerMask)) continue;
        const ColliderShape2D& shape = collider->KeptWorldShape();
        found.push_back({collider, &shape, collider->keptDepth(), order});
    }
    return found;
}

// Nearest first; at equal distance the front-most (smaller z), then the later in scene order.
bool Before(const Hit& a, const Hit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    if (a.candidate->depth != b.candidate->depth) return a.candidate->depth < b.candidate->depth;
    return a.candidate->order > b.candidate->order;
}

RaycastHit2D ToResult(const Hit& hit) {
    return {hit.candidate->collider, hit.point, hit.distance};
}

float RayDot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
float RayCross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Distance along a unit direction at which the ray first meets the outline, or a negative value.
float EntryDistance(const ColliderShape2D& shape, Vector2 origin, Vector2 direction) {
    if (shape.Contains(origin)) return 0.0f;
    if (shape.isCircle) {
        const Vector2 toCenter = shape.center - origin;
        const float along = RayDot(toCenter, direction);
        const float missSquared = RayDot(toCenter, toCenter) - along * along;
        const float radiusSquared = shape.radius * shape.radius;
        if (along < 0.0f || missSquared > radiusSquared) return -1.0f;
        return along - std::sqrt(radiusSquared - missSquared);
    }
    float nearest = -1.0f;
    const auto& points = shape.points;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vector2 edge = points[i] - points[j];
        const float denominator = RayCross(direction, edge);
        if (denominator == 0.0f) continue;
        const Vector2 toStart = points[j] - origin;
        const float t = RayCross(toStart, edge) / denominator;
        const float u = RayCross(toStart, direction) / denominator;
        if (t >= 0.0f && u >= 0.0f && u <= 1.0f && (nearest < 0.0f || t < nearest)) nearest = t;
    }
    return nearest;
}

const std::vector<Hit>& PointHits(const std::vector<Candidate>& candidates, Vector2 point) {
    std::vector<Hit>& hits = QueryBuffers().hits;
    hits.clear();
    for (const Candidate& candidate : candidates)
        if (candidate.shape->Contains(point)) hits.push_back({&candidate, 0.0f, point});
    SmallStableSort(hits.begin(), hits.end(), Before);
    return hits;
}

// The nearest candidate along a ray that is not parallel to the plane; `filter` leaves out those outside the
// ray's mask (candidates found for every layer).
RaycastHit2D NearestOnRay(const std::vector<Candidate>& candidates, const Physics2D::Ray& ray, bool filter) {
    std::vector<Hit>& hits = QueryBuffers().hits;
    hits.clear();
    for (const Candidate& candidate : candidates) {
        if (filter && !InMask(*candidate.collider, ray.layerMask)) continue;
        const float t = (candidate.depth - ray.origin.z) / ray.direction.z;
        if (!(t >= 0.0f) || t > ray.distance) continue;
        const Vector3 at = ray.origin + ray.direction * t;
        if (candidate.shape->Contains(at)) hits.push_back({&candidate, t, at});
    }
    if (hits.empty()) return {};
    return ToResult(*std::min_element(hits.begin(), hits.end(), Before));
}

}  // namespace

Transform* RaycastHit2D::transform() const {
    return collider ? collider->transform() : nullptr;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    const std::vector<Candidate>& candidates = LiveColliders(layerMask);
    const float length = direction.magnitude();
    if (length == 0.0f) {
        const std::vector<Hit>& hits = PointHits(candidates, origin);
        return hits.empty() ? RaycastHit2D{} : ToResult(hits.front());
    }
    const Vector2 unit = direction * (1.0f / length);
    std::vector<Hit>& hits = QueryBuffers().hits;
    hits.clear();
    for (const Candidate& candidate : candidates) {
        if (candidate.shape->empty()) continue;
        const float at = EntryDistance(*candidate.shape, origin, unit);
        if (at >= 0.0f && at <= distance) hits.push_back({&candidate, at, origin + unit * at});
    }
    if (hits.empty()) return {};
    return ToResult(*std::min_element(hits.begin(), hits.end(), Before));
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    const std::vector<Hit>& hits = PointHits(LiveColliders(layerMask), point);
    return hits.empty() ? nullptr : hits.front().candidate->collider;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<Collider2D*> found;
    for (const Hit& hit : PointHits(LiveColliders(layerMask), point))
        found.push_back(hit.candidate->collider);
    return found;
}

RaycastHit2D Physics2D::GetRayIntersection(Vector3 origin, Vector3 direction, float distance, int layerMask) {
    if (direction.z == 0.0f) return {};
    return NearestOnRay(LiveColliders(layerMask), {origin, direction, distance, layerMask}, false);
}

void Physics2D::GetRayIntersections(const std::vector<Ray>& rays, std::vector<RaycastHit2D>& hits) {
    hits.clear();
    bool anyRay = false;
    for (const Ray& ray : rays)
        anyRay = anyRay || ray.direction.z != 0.0f;
    if (!anyRay) {
        hits.resize(rays.size());
        return;
    }
    // Every layer's colliders once, each ray then taking those of its mask: the same candidates, in the
    // same order, as a query of its own would find.
    const std::vector<Candidate>& candidates = LiveColliders(~0);
    for (const Ray& ray : rays)
        hits.push_back(ray.direction.z == 0.0f ? RaycastHit2D{} : NearestOnRay(candidates, ray, true));
}

void Physics2D::Simulate() {
    // Moving bodies changes no scene order, so the engine's list can be walked as it stands.
    if (Engine* engine = Engine::Current())
        for (Rigidbody2D* body : engine->ComponentsOfType<Rigidbody2D>())
            body->ApplyMoves();
    TriggerContacts::Step();
}

}  // namespace fern::platform
