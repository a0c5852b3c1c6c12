#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/base/bounds.h"
#include "platform/base/math.h"
#include "platform/objects/behaviour.h"

namespace fern::platform {

class Engine;
class GameObject;
class Rigidbody2D;

// The corners of a world outline, held inline so that shaping a collider for a query allocates nothing.
class Outline2D {
public:
    static constexpr std::size_t kCapacity = 32;

    // False (and nothing kept) once the outline is full.
    bool push_back(Vector2 point) {
        if (count_ == kCapacity) return false;
        points_[count_++] = point;
        return true;
    }
    void clear() { count_ = 0; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const Vector2& operator[](std::size_t i) const { return points_[i]; }
    const Vector2& front() const { return points_[0]; }
    const Vector2* begin() const { return points_.data(); }
    const Vector2* end() const { return points_.data() + count_; }

private:
    std::array<Vector2, kCapacity> points_{};
    std::size_t count_ = 0;
};

// A collider's outline in world space (x and y): a circle, or a closed polygon of at least three points.
struct ColliderShape2D {
    bool isCircle = false;
    Vector2 center;
    float radius = 0.0f;
    Outline2D points;

    bool Contains(Vector2 point) const;
    bool Overlaps(const ColliderShape2D& other) const;
    bool empty() const { return !isCircle && points.size() < 3; }
};

// A 2D collider: its shape follows its transform (position, rotation and lossy scale); x and y are tested,
// its depth is its transform's world z. Disabled colliders, colliders of inactive objects and colliders
// whose destruction is pending take part in nothing.
//
// Pointer messages: at each frame's pointer-input phase the pointer's screen point is turned into a ray by
// every enabled camera (ascending depth, so a camera drawn later wins when both hit); without a camera a
// screen pixel is a world unit. The front-most collider on the ray whose layer the camera renders (and not
// the "Ignore Raycast" layer 2) is under the pointer: the nearest along the ray, which for a camera looking
// down +z is the smallest z; at equal depth the later in scene order wins, as it is drawn over the other.
// Messages go to every enabled behaviour of the collider's object, in the engine's order per pointer event:
// OnMouseDown when pressed on it; OnMouseDrag to the pressed object in every later frame while held (also
// when the pointer has left it); OnMouseUp to the pressed object on release; then OnMouseExit to the object
// the pointer left and OnMouseEnter to the one it reached. The pointer stays where it was released, so the
// object under it stays entered until it moves away, the pointer moves or the collider goes.
class Collider2D : public Behaviour {
public:
    bool isTrigger = false;
    Vector2 offset;

    // World bounds of the outline; z is the transform's world z with no extent.
    Bounds bounds() const;
    bool OverlapPoint(Vector2 point) const;
    // The rigid body on this object or the nearest parent that has one.
    Rigidbody2D* attachedRigidbody() const;
    // Enabled, on an active object and not about to be destroyed.
    bool isLive() const;
    // isLive for a collider of the engine's scene order while that order still holds.
    bool isLiveInSceneOrder() const;

    virtual ColliderShape2D WorldShape() const = 0;
    // WorldShape as last worked out, again only when the transform or a parent, the offset or the
    // collider's own shape settings changed since: the pointer's ray asks every frame for every collider.
    const ColliderShape2D& KeptWorldShape() const;
    // The transform's world z, kept with the shape (read after KeptWorldShape).
    float keptDepth() const { return keptDepth_; }
    // bounds() of the kept shape, kept with it.
    const Bounds& keptBounds() const;

    // A collider that stops taking part ends its triggers at once: both sides get OnTriggerExit2D.
    void OnDisable() override;

protected:
    Vector3 WorldPoint(Vector2 local) const;
    // Whether the settings WorldShape reads besides the transform and the offset differ from those of the
    // last call; either way, it keeps the current ones for the next.
    virtual bool ShapeSettingsChanged() const = 0;
    // Bit for bit, so that a kept shape is exactly the one WorldShape would make.
    static bool SameBits(float a, float b);
    static bool SameBits(Vector2 a, Vector2 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y); }

private:
    Bounds BoundsOf(const ColliderShape2D& shape, float z) const;

    // The body found last and the scene order it was found in: contacts ask for it every physics step.
    mutable Rigidbody2D* body_ = nullptr;
    mutable const Engine* bodyEngine_ = nullptr;
    mutable std::uint64_t bodyGeneration_ = 0;
    mutable ColliderShape2D keptShape_;
    mutable float keptDepth_ = 0.0f;
    mutable Bounds keptBounds_;
    mutable Vector2 keptOffset_;
    // The transforms' change clock when the shape was kept; 0 before the first.
    mutable std::uint64_t keptAt_ = 0;
};

// Sends a pointer or trigger message to every enabled behaviour of an object (not to one about to be
// destroyed); a fault in one behaviour's handler is logged and ends only that call.
void SendColliderMessage(GameObject& target, void (Behaviour::*message)());
void SendColliderMessage(GameObject& target, void (Behaviour::*message)(Collider2D*), Collider2D* other);

}  // namespace fern::platform
