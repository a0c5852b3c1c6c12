/*
 * Moves an object to a skeleton bone by copying the bone's position, and if asked its rotation,
 * into the object's transform. Reset caches the transform, checks the renderer and listens for its
 * resets; DoUpdate then finds the bone by name once and reuses the pointer. Each Reset drops that
 * pointer, so a changed boneName takes effect only after one.
 */
#include "libs/bone_tracker.h"

#include "platform/base/log.h"
#include "platform/objects/game_object.h"

namespace fern::libs {

using platform::Quaternion;
using platform::Vector3;

void BoneTracker::SetSkeletonRenderer(platform::SkeletonRenderer* renderer) {
    skeletonRenderer_ = renderer;
    Reset();
}

void BoneTracker::HandleReset(platform::SkeletonRenderer&) {
    Reset();
}

void BoneTracker::Reset() {
    bone = nullptr;
    ownTransform = transform();
    if (!skeletonRenderer_) {
        valid_ = false;
        return;
    }
    valid_ = skeletonRenderer_->valid();
    if (!valid_) return;
    // Reset runs many times on one renderer; removing first keeps a single subscription.
    skeletonRenderer_->OnReset.Remove(this, &BoneTracker::HandleReset);
    skeletonRenderer_->OnReset.Add(this, &BoneTracker::HandleReset);
}

void BoneTracker::Awake() {
    if (resetOnAwake) Reset();
}

void BoneTracker::OnDisable() {
    if (skeletonRenderer_) skeletonRenderer_->OnReset.Remove(this, &BoneTracker::HandleReset);
}

void BoneTracker::DoUpdate() {
    // Retrying on each update picks up a renderer that becomes valid later; the object first moves
    // on the update after that.
    if (!valid_ || !skeletonRenderer_) {
        Reset();
        return;
    }
    platform::Skeleton& skeleton = skeletonRenderer_->skeleton();
    if (!bone) {
        if (boneName.empty()) return;
        bone = skeleton.FindBone(boneName);
        if (!bone) {
            if (reportedName_ != boneName) platform::Log::Error(std::string(BoneNotFoundPrefix) + boneName);
            reportedName_ = boneName;
            return;
        }
    }
    // The bone's world rotation leaves the mirroring out; one flip turns it the other way, two cancel.
    const float flip = skeleton.flipX != skeleton.flipY ? -1.0f : 1.0f;
    platform::Transform* skeletonTransform = skeletonRenderer_->transform();
    // Bone coordinates are in the skeleton's space, so a direct child can take them as its local
    // position without conversion.
    if (ownTransform->parent() == skeletonTransform) {
        ownTransform->SetLocalPosition(
            {bone->worldX(), bone->worldY(), followZ ? 0.0f : ownTransform->localPosition().z});
        if (followBoneRotation) {
            const Vector3 angles = ownTransform->localEulerAngles();
            // With a bone at 30 degrees, flipX alone gives -30, and flipX with flipY gives 30
            // again.
            ownTransform->SetLocalRotation(
                Quaternion::Euler(angles.x, angles.y, flip * bone->worldRotation()));
        }
        return;
    }
    const Vector3 p = skeletonTransform->TransformPoint({bone->worldX(), bone->worldY(), 0.0f});
    ownTransform->SetPosition({p.x, p.y, followZ ? p.z : ownTransform->position().z});
    if (followBoneRotation) {
        const Vector3 angles = skeletonTransform->eulerAngles();
        // In world space the skeleton's own turn is added: skeleton at 90, bone at 30 and one flip
        // give 60.
        ownTransform->SetRotation(
            Quaternion::Euler(angles.x, angles.y, angles.z + flip * bone->worldRotation()));
    }
}

}  // namespace fern::libs
