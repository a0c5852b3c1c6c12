/*
 * Builds a skeleton from a named data asset on first need, and again on request. Awake and
 * skeleton() go through EnsureBuilt, which calls Initialize only until a build has been attempted.
 * Initialize looks up the asset, replaces the skeleton, applies the initial skin, then runs
 * OnRebuilt and raises OnReset. Writing a tint property builds first; reading one does not.
 */
#include "platform/skeleton/skeleton_renderer.h"

#include <variant>

#include "platform/base/log.h"
#include "platform/objects/property_table.h"
#include "platform/objects/resources.h"

namespace fern::platform {

SkeletonRenderer::SkeletonRenderer(std::string dataName) : skeletonDataName(std::move(dataName)) {}

// OnReset is not copied either, so handlers subscribed to the original do not hear the copy.
SkeletonRenderer::SkeletonRenderer(const SkeletonRenderer& other)
    : Behaviour(other), skeletonDataName(other.skeletonDataName), initialSkinName(other.initialSkinName) {}

Skeleton& SkeletonRenderer::skeleton() {
    EnsureBuilt();
    return skeleton_;
}

void SkeletonRenderer::EnsureBuilt() {
    if (!built_) Initialize(false);
}

void SkeletonRenderer::Awake() {
    EnsureBuilt();
}

void SkeletonRenderer::Initialize(bool overwrite) {
    if (valid_ && !overwrite) return;
    // Set even if the lookup fails, so later accesses do not repeat the search and its warning. It
    // also lets OnRebuilt and OnReset handlers call skeleton() without starting another build.
    built_ = true;
    // An empty name is a renderer not set up yet: quietly invalid.
    std::shared_ptr<const SkeletonData> data;
    if (Resources::Has<SkeletonData>(skeletonDataName)) {
        data = Resources::Load<SkeletonData>(skeletonDataName);
    } else if (!skeletonDataName.empty()) {
        Log::Warning("SkeletonRenderer on '" + name() + "': no skeleton data named '" + skeletonDataName +
                     "'; it shows nothing");
    }
    // Must be read before the next line moves the pointer away.
    valid_ = data != nullptr;
    skeleton_ = Skeleton(std::move(data));
    if (valid_ && !initialSkinName.empty() && initialSkinName != kDefaultSkinName)
        skeleton_.SetSkin(initialSkinName);
    OnRebuilt();
    OnReset.Raise(*this);
}

void SkeletonRenderer::RegisterProperties(PropertyTable& table) {
    table.Property<SkeletonRenderer>(
        "color", [](const SkeletonRenderer& self) { return self.skeleton_.color(); },
        [](SkeletonRenderer& self, Color color) {
            self.EnsureBuilt();
            self.skeleton_.SetColor(color);
        });
    table.Property<SkeletonRenderer>(
        "alpha", [](const SkeletonRenderer& self) { return self.skeleton_.a; },
        [](SkeletonRenderer& self, float alpha) {
            self.EnsureBuilt();
            self.skeleton_.a = alpha;
        });
}

}  // namespace fern::platform
