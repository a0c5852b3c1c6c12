/*
 * Reads the atlas on demand and caches it, with a NamedLookup matching pages to this asset's
 * materials during the read. Text and materials are checked before the cache, so taking either
 * away also drops an atlas that was already read.
 */
#include "libs/skeleton_atlas_asset.h"

#include "libs/named_lookup.h"
#include "platform/base/log.h"

namespace fern::libs {

std::shared_ptr<const platform::Atlas> SkeletonAtlasAsset::GetAtlas() {
    if (!atlasText) {
        platform::Log::Error(std::string(AtlasNoTextMessage) + name);
        atlas.reset();
        return nullptr;
    }
    if (materials.empty()) {
        platform::Log::Error(std::string(AtlasNoMaterialsMessage) + name);
        atlas.reset();
        return nullptr;
    }
    if (atlas) return atlas;
    NamedLookup loader(*this);
    platform::Atlas::ReadResult read = platform::Atlas::Read(atlasText->text, "", &loader);
    if (!read.atlas) {
        platform::Log::Error(std::string(AtlasErrorPrefix) + name + std::string(AtlasErrorSeparator) +
                             read.error + std::string(AtlasErrorSeparator) + "in the atlas text " +
                             atlasText->name);
        return nullptr;
    }
    // Flipped before it is cached, so later calls return it without flipping again.
    read.atlas->FlipV();
    atlas = std::move(read.atlas);
    return atlas;
}

}  // namespace fern::libs
