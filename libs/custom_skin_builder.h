#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_renderer.h"

namespace fern::libs {

// Builds a skin of its own from attachments of a skeleton data asset and puts it on the skeleton beside it.
class CustomSkinBuilder : public platform::Behaviour {
public:
    static constexpr std::string_view CustomSkinName = "custom";

    struct Entry {
        std::string attachmentPath;
        std::string slotName;
        std::string attachmentName;
    };

    std::shared_ptr<const platform::SkeletonData> skeletonDataAsset;
    std::vector<Entry> entries;

    void Start() override;
    const std::shared_ptr<platform::Skin>& skin() const { return skin_; }

private:
    std::shared_ptr<platform::Skin> skin_;
    platform::Ref<platform::SkeletonRenderer> skeletonRenderer;
};

}  // namespace fern::libs
