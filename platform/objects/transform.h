#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/objects/component.h"

namespace fern::platform {

enum class Space { World, Self };

// Position, rotation and scale in a parent-child hierarchy. Moving a parent moves its children.
class Transform : public Component {
public:
    Transform();
    Transform(const Transform& other);
    ~Transform() override;
    // A copy of the local values without parent or children; a derived transform copies as itself.
    virtual std::unique_ptr<Transform> CloneTransform() const { return std::make_unique<Transform>(*this); }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) {
        localPosition_ = position;
        MarkChanged();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation) {
        localRotation_ = rotation;
        MarkChanged();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) {
        localScale_ = scale;
        MarkChanged();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 angles) {
        localRotation_ = Quaternion::Euler(angles);
        MarkChanged();
    }

    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }
    Vector3 lossyScale() const;

    Transform* parent() const { return parent_; }
    Transform* root();
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children().size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const {
        if (leavers_ > 0) DropLeavers();
        return children_;
    }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform* ancestor) const;
    // A direct child by name, or a descendant by a slash-separated path of names.
    Transform* Find(std::string_view path) const;

    void Translate(Vector3 offset, Space space = Space::Self);
    void Rotate(Vector3 eulerAngles, Space space = Space::Self);
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }

    // A clock that ticks at every change of any transform's local placement or parent: a value worked out
    // from a transform's world placement at clock C still holds while ChangedSince(C) is false.
    static std::uint64_t changeClock() { return changeClock_; }
    // Whether this transform or one of its parents changed (or is newer) since the clock read `clock`.
    bool ChangedSince(std::uint64_t clock) const {
        for (const Transform* t = this; t; t = t->parent_)
            if (t->changedAt_ > clock) return true;
        return false;
    }

    // position, localPosition, localScale (Vector3), eulerAngles, localEulerAngles (Vector3), rotation,
    // localRotation (Quaternion).
    static void RegisterProperties(PropertyTable& table);

protected:
    // Around a change of parent: a derived transform can carry its own placement across (a widget keeps its
    // anchored position when it does not keep its world position).
    virtual void BeforeParentChange() {}
    virtual void AfterParentChange(bool /*worldPositionStays*/) {}

private:
    friend class GameObject;
    friend class Engine;
    void DetachFromParent();
    // For a teardown: a child that leaves clears its parent link, and the parent counts it here instead of
    // taking it out of its list at once; all that left go in one pass (at the next read of the list, or
    // before the teardown frees them), so destroying many children of one parent that stays costs each of
    // them the same. True for the first since the last pass.
    bool NoteLeaver();
    void DropLeavers() const;
    // The same when the engine knows which left (sorted): the children that stay are not touched.
    void DropLeavers(const std::vector<Transform*>& left);
    // The list with the leavers taken out, for changing it.
    std::vector<Transform*>& ChildList();
    void MarkChanged() { changedAt_ = ++changeClock_; }

    // Only ever goes up, so a clock value read once stays comparable with every later change.
    inline static std::uint64_t changeClock_ = 0;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    // Children in sibling order; `leavers_` of them have left with a teardown and are still to be taken out.
    mutable std::vector<Transform*> children_;
    mutable std::uint32_t leavers_ = 0;
    std::uint64_t changedAt_ = ++changeClock_;
};

}  // namespace fern::platform
