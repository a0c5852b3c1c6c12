#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/signal.h"
#include "platform/objects/behaviour.h"
#include "platform/skeleton/skeleton.h"

namespace fern::platform {

// Shows a skeleton built from a skeleton data asset (by name, as content/ registers it). The skeleton is
// built in Awake, or on first use when another component asks for it earlier (a parent waking first). With
// no such asset the renderer is not valid and holds an empty skeleton, so lookups find nothing instead of
// failing. A copy (Instantiate) takes the settings and builds its own skeleton when it wakes; changes made
// to the original's skeleton at run time are not copied.
//
// Named properties: "color" (Color) and "alpha" (float), the skeleton's tint, so tweens can fade it.
class SkeletonRenderer : public Behaviour {
public:
    SkeletonRenderer() = default;
    explicit SkeletonRenderer(std::string dataName);
    SkeletonRenderer(const SkeletonRenderer& other);

    std::string skeletonDataName;
    // Skin applied when the skeleton is built; empty or "default" keeps the default skin.
    std::string initialSkinName;

    bool valid() const { return valid_; }
    Skeleton& skeleton();
    std::shared_ptr<const SkeletonData> skeletonDataAsset() const { return skeleton_.data(); }

    // Builds the skeleton from its data again (when not valid yet, or always with `overwrite`) and raises
    // OnReset, so helpers that changed the old skeleton can apply themselves to the new one.
    void Initialize(bool overwrite);
    void Awake() override;

    static void RegisterProperties(PropertyTable& table);

    Signal<SkeletonRenderer&> OnReset;

protected:
    // Runs after a rebuild, before OnReset.
    virtual void OnRebuilt() {}
    void EnsureBuilt();

    Skeleton skeleton_;
    bool valid_ = false;

private:
    bool built_ = false;
};

}  // namespace fern::platform
