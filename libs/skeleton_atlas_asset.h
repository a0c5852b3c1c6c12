#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/text_asset.h"
#include "platform/render/material.h"
#include "platform/skeleton/atlas.h"

namespace fern::libs {

// A data asset holding an atlas text and one material per page; the atlas is read on first use and kept.
class SkeletonAtlasAsset {
public:
    static constexpr std::string_view AtlasNoTextMessage = "Atlas text not set for atlas asset: ";
    static constexpr std::string_view AtlasNoMaterialsMessage = "Materials not set for atlas asset: ";
    static constexpr std::string_view AtlasErrorPrefix = "Error reading atlas file for atlas asset: ";
    static constexpr std::string_view AtlasErrorSeparator = "\n";

    std::string name;
    std::shared_ptr<const platform::TextAsset> atlasText;
    std::vector<std::shared_ptr<platform::Material>> materials;

    // The atlas, or none with an error line; a failed read is tried again on the next call.
    std::shared_ptr<const platform::Atlas> GetAtlas();
    void Clear() { atlas.reset(); }

private:
    std::shared_ptr<const platform::Atlas> atlas;
};

}  // namespace fern::libs
