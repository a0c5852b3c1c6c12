/*
 * Builds a region attachment by looking up its path in the atlas and passing on the region's
 * texture coordinates, offsets and sizes, together with the material of its page.
 */
#include "platform/skeleton/atlas_attachment_loader.h"

#include "platform/base/log.h"

namespace fern::platform {

std::shared_ptr<RegionAttachment> AtlasAttachmentLoader::NewRegionAttachment(std::string name,
                                                                             std::string_view path) const {
    // The path selects the picture; the name only labels the attachment, so the two may differ.
    const AtlasRegion* region = atlas_ ? atlas_->FindRegion(path) : nullptr;
    if (!region) {
        Log::Error("Skeleton: no atlas region '" + std::string(path) + "' for the region attachment " + name);
        return nullptr;
    }
    auto attachment = std::make_shared<RegionAttachment>(std::move(name));
    attachment->path = path;
    // Null when the atlas was read without a texture loader, since only the loader sets it.
    attachment->rendererObject = atlas_->PageOf(*region).rendererObject;
    attachment->SetUVs(region->u, region->v, region->u2, region->v2, region->rotate);
    attachment->regionOffsetX = region->offsetX;
    attachment->regionOffsetY = region->offsetY;
    attachment->regionWidth = static_cast<float>(region->width);
    attachment->regionHeight = static_cast<float>(region->height);
    attachment->regionOriginalWidth = static_cast<float>(region->originalWidth);
    attachment->regionOriginalHeight = static_cast<float>(region->originalHeight);
    return attachment;
}

}  // namespace fern::platform
