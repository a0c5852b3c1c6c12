/*
 * Stores each transform's position, rotation and scale relative to its parent and works out world
 * values by walking up the parent chain at each call. World setters go the other way, converting
 * into the parent's space before storing. A child's parent pointer and its parent's child list
 * change together here, except for children counted in leavers_, whose stale entries stay listed
 * until a sweep drops them. SetParent and SetSiblingIndex tell the engine only once the links are
 * settled.
 */
#include "platform/objects/transform.h"

#include <algorithm>
#include <string>

#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"
#include "platform/objects/property_table.h"

namespace fern::platform {

Transform::Transform() {
    UsePropertyTable(PropertyTableOf<Transform>());
}

// Copies the local pose but not the parent or child links, so the copy does not claim a place in
// the original's hierarchy.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() {
    DetachFromParent();
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->ChildList();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    MarkChanged();
    GameObject::HierarchyChanged();
}

// True only for the first leaver since the last sweep, as both forms of DropLeavers set the count
// back to zero.
bool Transform::NoteLeaver() {
    return leavers_++ == 0;
}

std::vector<Transform*>& Transform::ChildList() {
    if (leavers_ > 0) DropLeavers();
    return children_;
}

// `left` must be sorted by pointer for the binary search, and must name every child that left,
// since the count is cleared afterwards.
void Transform::DropLeavers(const std::vector<Transform*>& left) {
    std::erase_if(children_, [&left](const Transform* child) {
        return std::binary_search(left.begin(), left.end(), child);
    });
    leavers_ = 0;
}

// A child that left no longer names this transform as its parent.
void Transform::DropLeavers() const {
    std::erase_if(children_, [this](const Transform* child) { return child->parent_ != this; });
    leavers_ = 0;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
    MarkChanged();
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent * local, so the parent's inverse goes on the left to get the local
    // part back.
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation;
    MarkChanged();
}

// Multiplies scales axis by axis and ignores rotation: a parent of (2, 1, 1) over a local (3, 1,
// 1) gives (6, 1, 1).
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

// A transform counts as its own child here, which is how SetParent also refuses to parent one to
// itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Warning("SetParent: '" + name() + "' cannot become a child of its own descendant");
        return;
    }
    GameObject* owner = gameObject();
    const bool wasRoot = parent_ == nullptr;
    const bool wasActive = owner && owner->activeInHierarchy();
    // The world pose depends on parent_, so it has to be read before the detach below.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    BeforeParentChange();
    DetachFromParent();
    parent_ = parent;
    MarkChanged();
    GameObject::HierarchyChanged();
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // Divides the new parent's scale out: a world scale of 6 under a parent of 2 becomes 3
        // locally. An axis the parent flattens to zero gets 0 instead of a division by zero.
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one();
        localScale_ = {parentScale.x != 0.0f ? worldScale.x / parentScale.x : 0.0f,
                       parentScale.y != 0.0f ? worldScale.y / parentScale.y : 0.0f,
                       parentScale.z != 0.0f ? worldScale.z / parentScale.z : 0.0f};
        MarkChanged();
    }
    AfterParentChange(worldPositionStays);
    // Runs last, with the root and active states taken before the move, so the engine can compare
    // them with the new ones.
    if (Engine* engine = Engine::Current(); engine && owner)
        engine->OnParentChanged(*owner, wasRoot, wasActive);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Warning("GetChild: index " + std::to_string(index) + " out of range on '" + name() + "'");
        return nullptr;
    }
    return children()[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->ChildList();
    // The index counts positions after this child is taken out: moving A to 1 in [A, B, C] leaves
    // [B, C], then gives [B, A, C].
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
    if (Engine* engine = Engine::Current(); engine && gameObject())
        engine->OnParentChanged(*gameObject(), false, gameObject()->activeInHierarchy());
}

void Transform::SetAsLastSibling() {
    // childCount includes this child, so the index is one too high, and the clamp brings it down:
    // with three siblings, 3 becomes 2.
    SetSiblingIndex(parent_ ? parent_->childCount() : 0);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Descends one name per slash, taking the first child that matches, and does not go back to try a
// later child of the same name. An empty path gives this transform, and one trailing slash is
// ignored.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children()) {
            if (child->name() == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(current);
}

void Transform::Translate(Vector3 offset, Space space) {
    // A Self offset is turned by the world rotation but not scaled, so its length stays in world
    // units.
    if (space == Space::Self) offset = rotation() * offset;
    SetPosition(position() + offset);
}

void Transform::Rotate(Vector3 eulerAngles, Space space) {
    const Quaternion delta = Quaternion::Euler(eulerAngles);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (space == Space::Self) {
        localRotation_ = localRotation_ * delta;
        MarkChanged();
    } else {
        SetRotation(delta * rotation());
    }
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    const Vector3 forward = worldPoint - position();
    // A target at the transform's own position gives no direction, so the rotation is kept.
    if (forward.magnitude() == 0.0f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    // Scale, then rotation, then translation, before the parent does the same with the result.
    // Unrotated, with scale 2 and position 1, a point at 3 goes to 7.
    const Vector3 local = localRotation_ * Vector3::Scale(localScale_, point) + localPosition_;
    return parent_ ? parent_->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    // Undoes TransformPoint in reverse, outermost ancestor first: 7 goes back to (7 - 1) / 2 = 3.
    // An axis with zero scale cannot be undone and gives 0.
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(point) : point;
    const Vector3 unrotated = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    return {localScale_.x != 0.0f ? unrotated.x / localScale_.x : 0.0f,
            localScale_.y != 0.0f ? unrotated.y / localScale_.y : 0.0f,
            localScale_.z != 0.0f ? unrotated.z / localScale_.z : 0.0f};
}

// Each getter's return type fixes the kind accepted: "position" takes a Vector3 and "rotation" a
// Quaternion, and a write of the other kind returns false.
void Transform::RegisterProperties(PropertyTable& table) {
    table.Property("position", &Transform::position, &Transform::SetPosition);
    table.Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition);
    table.Property("localScale", &Transform::localScale, &Transform::SetLocalScale);
    table.Property("eulerAngles", &Transform::eulerAngles, &Transform::SetEulerAngles);
    table.Property("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles);
    table.Property("rotation", &Transform::rotation, &Transform::SetRotation);
    table.Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation);
}

}  // namespace fern::platform
