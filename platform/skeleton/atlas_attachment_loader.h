#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/skeleton/atlas.h"
#include "platform/skeleton/skeleton_data.h"

namespace fern::platform {

// Makes attachments that show pictures of one atlas.
class AtlasAttachmentLoader {
public:
    explicit AtlasAttachmentLoader(std::shared_ptr<const Atlas> atlas) : atlas_(std::move(atlas)) {}

    // A region attachment named `name` showing the atlas region at `path`, its size still to be set; none,
    // with an error line, when there is no atlas or it has no such region.
    std::shared_ptr<RegionAttachment> NewRegionAttachment(std::string name, std::string_view path) const;

private:
    std::shared_ptr<const Atlas> atlas_;
};

}  // namespace fern::platform
