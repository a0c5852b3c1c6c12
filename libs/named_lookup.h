#pragma once

#include <string_view>

#include "platform/skeleton/atlas.h"

namespace fern::libs {

class SkeletonAtlasAsset;

// The texture loader of an atlas asset: a page takes the asset's material whose main texture is named like
// the page's file (without its extension).
class NamedLookup : public platform::TextureLoader {
public:
    static constexpr std::string_view AtlasMaterialMissingLog = "Material is missing its main texture: ";
    static constexpr std::string_view AtlasTextureMissingLog1 = "Material with texture name \"";
    static constexpr std::string_view AtlasTextureMissingLog2 = "\" not found for atlas asset: ";

    explicit NamedLookup(const SkeletonAtlasAsset& atlasAsset) : atlasAsset_(atlasAsset) {}

    void Load(platform::AtlasPage& page, std::string_view path) override;
    void Unload(const platform::Texture2D*) override {}

private:
    const SkeletonAtlasAsset& atlasAsset_;
};

}  // namespace fern::libs
