#pragma once

#include <memory>
#include <string>

#include "platform/objects/behaviour.h"
#include "platform/skeleton/skeleton_data.h"

namespace fern::libs {

// Shows one attachment of a skeleton data asset, named by its path, in a slot of the skeleton beside it.
class SlotRegionSetter : public platform::Behaviour {
public:
    std::shared_ptr<const platform::SkeletonData> skeletonDataAsset;
    std::string attachmentPath;
    std::string slotName;

    void Start() override;
};

}  // namespace fern::libs
