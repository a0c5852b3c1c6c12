/*
 * Links each page of an atlas to a material by comparing the page's file stem with main texture
 * names, so "hero.png" looks for "hero". The first match wins, and a failed lookup logs an error
 * and leaves the page as it was.
 */
#include "libs/named_lookup.h"

#include <filesystem>
#include <string>

#include "libs/skeleton_atlas_asset.h"
#include "platform/base/log.h"
#include "platform/render/texture_2d.h"

namespace fern::libs {

void NamedLookup::Load(platform::AtlasPage& page, std::string_view path) {
    const std::string name = std::filesystem::path(path).stem().string();
    std::shared_ptr<platform::Material> chosen;
    for (const std::shared_ptr<platform::Material>& material : atlasAsset_.materials) {
        // An empty material slot met before the match ends the search, even if a later material
        // would fit.
        if (!material || !material->mainTexture()) {
            platform::Log::Error(std::string(AtlasMaterialMissingLog) +
                                 (material ? material->name() : "(none)"));
            return;
        }
        if (material->mainTexture()->name() == name) {
            chosen = material;
            break;
        }
    }
    if (!chosen) {
        platform::Log::Error(std::string(AtlasTextureMissingLog1) + name +
                             std::string(AtlasTextureMissingLog2) + atlasAsset_.name);
        return;
    }
    page.rendererObject = chosen;
    // One zero side is enough for both to be taken from the texture.
    if (page.width == 0 || page.height == 0) {
        page.width = chosen->mainTexture()->width();
        page.height = chosen->mainTexture()->height();
    }
}

}  // namespace fern::libs
