#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "libs/skeleton_atlas_asset.h"
#include "platform/objects/behaviour.h"
#include "platform/skeleton/skeleton_renderer.h"

namespace fern::libs {

// Puts atlas regions into slots of the skeleton beside it, again every time the renderer rebuilds it.
class SlotRegionAttacher : public platform::Behaviour {
public:
    struct Entry {
        std::string slotName;
        std::string regionName;
    };

    std::shared_ptr<SkeletonAtlasAsset> atlasAsset;
    std::vector<Entry> attachments;

    void Awake() override;
    void Apply(platform::SkeletonRenderer& renderer);

private:
    void ReportOnce(const std::string& what);

    std::shared_ptr<const platform::Atlas> atlas;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace fern::libs
