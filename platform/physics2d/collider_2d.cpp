/*
 * Tests points and shapes against each other in world x and y, and delivers pointer and trigger
 * messages to an object's behaviours. ColliderShape2D rules out empty outlines, then picks the
 * circle or polygon test that fits the pair. Collider2D builds a fresh shape for bounds and
 * OverlapPoint, while KeptWorldShape returns a stored one and rebuilds it after a change. Those
 * stored fields, like the stored rigid body, are written from const calls.
 */
#include "platform/physics2d/collider_2d.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <exception>
#include <string>

#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/input/input.h"
#include "platform/input/pointer_router.h"
#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/physics2d/trigger_contacts.h"

namespace fern::platform {

namespace {

const bool pointerRouterReset = Statics::Register(&PointerRouter::Reset);

float PlaneCross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
float PlaneDot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

// The cross product must be exactly zero, with no tolerance; the range checks then cut the endless
// line down to the segment.
bool OnSegment(Vector2 p, Vector2 a, Vector2 b) {
    return PlaneCross(b - a, p - a) == 0.0f && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
           std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

// 1 when p is left of the line from a to b, -1 when right, 0 on it: (0,0), (2,0) and p (1,1) give
// 1.
int Side(Vector2 a, Vector2 b, Vector2 p) {
    const float c = PlaneCross(b - a, p - a);
    return c > 0.0f ? 1 : (c < 0.0f ? -1 : 0);
}

// Touching counts, as a point on an edge counts as inside.
bool SegmentsMeet(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const int s1 = Side(a, b, c);
    const int s2 = Side(a, b, d);
    const int s3 = Side(c, d, a);
    const int s4 = Side(c, d, b);
    // Opposite signs on both lines mean a true crossing. An end lying on the other line makes a
    // product 0, so touching and collinear segments are left to the checks below.
    if (s1 * s2 < 0 && s3 * s4 < 0) return true;
    return OnSegment(c, a, b) || OnSegment(d, a, b) || OnSegment(a, c, d) || OnSegment(b, c, d);
}

float DistanceToSegmentSquared(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float lengthSquared = PlaneDot(ab, ab);
    // The clamp keeps the nearest point on the segment: for p (5,1), a (0,0) and b (2,0), 2.5
    // becomes 1 and the result is 10. A segment of no length uses a and avoids dividing by zero.
    const float t = lengthSquared > 0.0f ? Mathf::Clamp01(PlaneDot(p - a, ab) / lengthSquared) : 0.0f;
    const Vector2 nearest = a + ab * t;
    return PlaneDot(p - nearest, p - nearest);
}

bool PolygonContains(const Outline2D& points, Vector2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vector2 a = points[i];
        const Vector2 b = points[j];
        if (OnSegment(p, a, b)) return true;
        // Counts edges crossed by a ray towards +x; an odd count is inside. One strict comparison
        // for both ends counts a shared corner once and skips level edges, so the divisor is not
        // zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool PolygonsOverlap(const Outline2D& a, const Outline2D& b) {
    for (std::size_t i = 0, j = a.size() - 1; i < a.size(); j = i++)
        for (std::size_t k = 0, l = b.size() - 1; k < b.size(); l = k++)
            if (SegmentsMeet(a[i], a[j], b[k], b[l])) return true;
    // With no edges meeting, the polygons are apart or one holds the other whole, so one corner of
    // each decides. Both outlines need a point here.
    return PolygonContains(b, a.front()) || PolygonContains(a, b.front());
}

bool CirclePolygonOverlap(const ColliderShape2D& circle, const Outline2D& points) {
    // A centre deep inside a large polygon can be further than the radius from every edge, so the
    // edge distances alone would miss it.
    if (PolygonContains(points, circle.center)) return true;
    const float radiusSquared = circle.radius * circle.radius;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        if (DistanceToSegmentSquared(circle.center, points[i], points[j]) <= radiusSquared) return true;
    return false;
}

template <class Call>
void SendGuarded(GameObject& target, const char* what, Call call) {
    // Components are only ever added during a message (removal waits for the frame's end), so the ones
    // present when it began are the first `count`.
    const std::size_t count = target.components().size();
    // The list is indexed afresh each turn because a handler may add components, which could move
    // the elements under an iterator.
    for (std::size_t i = 0; i < count; ++i) {
        auto* behaviour = ComponentCast<Behaviour>(target.components()[i].get());
        // Checked before each call, so a handler that disables a later behaviour or destroys the
        // target stops the calls that would follow.
        if (!behaviour || !behaviour->isActiveAndEnabled() || behaviour->IsDestroyPending() ||
            target.IsDestroyPending())
            continue;
        try {
            call(*behaviour);
        } catch (const std::exception& error) {
            Log::Error(std::string(what) + " failed: " + error.what());
        } catch (...) {
            Log::Error(std::string(what) + " failed with an unknown error");
        }
    }
}

}  // namespace

bool ColliderShape2D::Contains(Vector2 point) const {
    if (isCircle) return PlaneDot(point - center, point - center) <= radius * radius;
    return !empty() && PolygonContains(points, point);
}

bool ColliderShape2D::Overlaps(const ColliderShape2D& other) const {
    if (empty() || other.empty()) return false;
    if (isCircle && other.isCircle) {
        const float reach = radius + other.radius;
        return PlaneDot(center - other.center, center - other.center) <= reach * reach;
    }
    if (isCircle) return CirclePolygonOverlap(*this, other.points);
    if (other.isCircle) return CirclePolygonOverlap(other, points);
    return PolygonsOverlap(points, other.points);
}

Bounds Collider2D::bounds() const {
    return BoundsOf(WorldShape(), transform()->position().z);
}

const Bounds& Collider2D::keptBounds() const {
    // Called for its effect: it refreshes the stored bounds along with the shape.
    KeptWorldShape();
    return keptBounds_;
}

Bounds Collider2D::BoundsOf(const ColliderShape2D& shape, float z) const {
    Bounds result;
    if (shape.isCircle) {
        result.center = {shape.center.x, shape.center.y, z};
        result.extents = {shape.radius, shape.radius, 0.0f};
        return result;
    }
    if (shape.points.empty()) {
        result.center = transform()->position();
        return result;
    }
    // Starting from a corner, not from zero, keeps the box from stretching to the origin.
    Vector2 lo = shape.points.front();
    Vector2 hi = lo;
    for (Vector2 p : shape.points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    result.SetMinMax({lo.x, lo.y, z}, {hi.x, hi.y, z});
    return result;
}

const ColliderShape2D& Collider2D::KeptWorldShape() const {
    const Transform* placed = transform();
    // The settings are compared (and kept) every time, so that a change is seen whatever else changed.
    bool stale = ShapeSettingsChanged();
    // ShapeSettingsChanged reports a change once and then forgets it, so its answer must lead to
    // the rebuild below; the offset is stored only on that rebuild.
    stale = !SameBits(keptOffset_, offset) || stale;
    if (stale || keptAt_ == 0 || placed->ChangedSince(keptAt_)) {
        keptShape_ = WorldShape();
        keptDepth_ = placed->position().z;
        keptBounds_ = BoundsOf(keptShape_, keptDepth_);
        keptOffset_ = offset;
        keptAt_ = Transform::changeClock();
    }
    return keptShape_;
}

// Unlike ==, this tells 0.0 from -0.0 and finds a NaN equal to itself, so a NaN setting does not
// force a rebuild every time.
bool Collider2D::SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    return WorldShape().Contains(point);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    const Engine* engine = Engine::Current();
    const std::uint64_t generation = engine ? engine->orderGeneration() : 0;
    // A stored null is a valid answer too, so a collider without a body is not searched for again
    // while the order holds. Generation 0, also used when there is no engine, always searches.
    if (generation != 0 && generation == bodyGeneration_ && engine == bodyEngine_) return body_;
    body_ = GetComponentInParent<Rigidbody2D>();
    bodyEngine_ = engine;
    bodyGeneration_ = generation;
    return body_;
}

bool Collider2D::isLive() const {
    const GameObject* owner = gameObject();
    return isActiveAndEnabled() && !IsDestroyPending() && owner && !owner->IsDestroyPending();
}

bool Collider2D::isLiveInSceneOrder() const {
    const GameObject* owner = gameObject();
    return isEnabledInSceneOrder() && !IsDestroyPending() && owner && !owner->IsDestroyPending();
}

void Collider2D::OnDisable() {
    TriggerContacts::End(*this);
}

Vector3 Collider2D::WorldPoint(Vector2 local) const {
    return transform()->TransformPoint(Vector3(local));
}

void SendColliderMessage(GameObject& target, void (Behaviour::*message)()) {
    SendGuarded(target, "Pointer message", [message](Behaviour& b) { (b.*message)(); });
}

void SendColliderMessage(GameObject& target, void (Behaviour::*message)(Collider2D*), Collider2D* other) {
    SendGuarded(target, "Trigger message", [message, other](Behaviour& b) { (b.*message)(other); });
}

}  // namespace fern::platform
