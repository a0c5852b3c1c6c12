#pragma once

#include <string>

#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/skeleton/skeleton_renderer.h"

namespace fern::libs {

// Keeps its object on a bone of a skeleton, every frame after the animations have moved it.
class BoneTracker : public platform::Behaviour {
public:
    static constexpr std::string_view BoneNotFoundPrefix = "BoneTracker: no bone named ";

    bool followZ = true;
    bool followBoneRotation = true;
    std::string boneName;
    bool resetOnAwake = true;

    platform::SkeletonRenderer* skeletonRenderer() const { return skeletonRenderer_.get(); }
    void SetSkeletonRenderer(platform::SkeletonRenderer* renderer);
    bool valid() const { return valid_; }

    void HandleReset(platform::SkeletonRenderer& renderer);
    void Reset();
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override { DoUpdate(); }
    void DoUpdate();

private:
    bool valid_ = false;
    platform::Ref<platform::SkeletonRenderer> skeletonRenderer_;
    platform::Bone* bone = nullptr;
    platform::Transform* ownTransform = nullptr;
    // The bone name last reported missing, so a missing bone is said once, not every frame.
    std::string reportedName_;
};

}  // namespace fern::libs
