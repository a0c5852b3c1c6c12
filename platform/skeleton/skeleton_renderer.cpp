#include "platform/skeleton/skeleton_renderer.h"

#include <variant>

#include "platform/base/log.h"
#include "platform/objects/resources.h"

namespace fern::platform {

SkeletonRenderer::SkeletonRenderer(std::string dataName) : skeletonDataName(std::move(dataName)) {}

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
    built_ = true;
    // An empty name is a renderer not set up yet: quietly invalid.
    std::shared_ptr<const SkeletonData> data;
    if (Resources::Has<SkeletonData>(skeletonDataName)) {
        data = Resources::Load<SkeletonData>(skeletonDataName);
    } else if (!skeletonDataName.empty()) {
        Log::Warning("SkeletonRenderer on '" + name() + "': no skeleton data named '" + skeletonDataName +
                     "'; it shows nothing");
    }
    valid_ = data != nullptr;
    skeleton_ = Skeleton(std::move(data));
    if (valid_ && !initialSkinName.empty() && initialSkinName != kDefaultSkinName)
        skeleton_.SetSkin(initialSkinName);
    OnRebuilt();
    OnReset.Raise(*this);
}

bool SkeletonRenderer::ReadProperty(std::string_view name, PropertyValue& out) const {
    if (name == "color") {
        out = skeleton_.color();
        return true;
    }
    if (name == "alpha") {
        out = skeleton_.a;
        return true;
    }
    return false;
}

bool SkeletonRenderer::WriteProperty(std::string_view name, const PropertyValue& value) {
    EnsureBuilt();
    if (name == "color") {
        if (const Color* color = std::get_if<Color>(&value)) {
            skeleton_.SetColor(*color);
            return true;
        }
        return false;
    }
    if (name == "alpha") {
        if (const float* alpha = std::get_if<float>(&value)) {
            skeleton_.a = *alpha;
            return true;
        }
        return false;
    }
    return false;
}

}  // namespace fern::platform
