#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/physics2d/polygon_collider_2d.h"
#include "platform/skeleton/skeleton_renderer.h"

namespace fern::libs {

// Keeps one 2D polygon collider per bounding box the tracked slot can show, and enables the one it shows now.
class BoundingBoxTracker : public platform::Behaviour {
public:
    static constexpr std::string_view NoBoundingBoxPrefix = "BoundingBoxTracker: slot ";
    static constexpr std::string_view NoBoundingBoxSuffix = " holds no bounding box in any skin";

    // Found among the parents when left unset.
    platform::Ref<platform::SkeletonRenderer> skeletonRenderer;
    std::string slotName;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Initialize();
    void ClearColliders();
    void LateUpdate() override;
    void SetCurrent(std::shared_ptr<const platform::BoundingBoxAttachment> attachment);

    const platform::BoundingBoxAttachment* currentAttachment() const { return currentAttachment_.get(); }
    platform::PolygonCollider2D* currentCollider() const { return currentCollider_.get(); }
    const std::string& currentName() const { return currentName_; }
    platform::Slot* slot() const { return slot_; }
    bool valid() const { return valid_; }

private:
    using BoxPtr = std::shared_ptr<const platform::BoundingBoxAttachment>;

    void HandleReset(platform::SkeletonRenderer& renderer);
    void ReportOnce(const std::string& what);

    platform::Slot* slot_ = nullptr;
    BoxPtr currentAttachment_;
    platform::Ref<platform::PolygonCollider2D> currentCollider_;
    std::string currentName_;
    bool valid_ = false;
    bool initialized = false;
    // Looked up by attachment only, never walked, so the pointer order does not show.
    std::map<BoxPtr, platform::Ref<platform::PolygonCollider2D>> colliders;
    std::map<BoxPtr, std::string> names;
    std::string reported_;
};

}  // namespace fern::libs
