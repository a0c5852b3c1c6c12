#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fern::platform {

class Material;
class Texture2D;

// One texture page of a text atlas. The loader sets `rendererObject` (the material that draws it) and, when
// the atlas text gave no size, the texture's size.
struct AtlasPage {
    std::string name;
    int width = 0;
    int height = 0;
    std::string format;
    std::string filter;
    std::string repeat;
    std::shared_ptr<Material> rendererObject;
};

// A named picture on a page: its packed rectangle in pixels, its texture coordinates, and the untrimmed size
// and offset of the picture it was cut from.
struct AtlasRegion {
    std::string name;
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    float u = 0.0f;
    float v = 0.0f;
    float u2 = 0.0f;
    float v2 = 0.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    int originalWidth = 0;
    int originalHeight = 0;
    int index = -1;
    bool rotate = false;
};

// Finds the texture of each page as the atlas is read.
class TextureLoader {
public:
    virtual ~TextureLoader() = default;
    virtual void Load(AtlasPage& page, std::string_view path) = 0;
    virtual void Unload(const Texture2D* texture) = 0;
};

// A text atlas: pages, each a file name line and its "key: value" lines, then its regions, each a name line
// and its "key: value" lines (xy, size, orig, offset, rotate, index); a blank line starts the next page.
class Atlas {
public:
    struct ReadResult {
        std::shared_ptr<Atlas> atlas;
        // What was wrong and on which line, when nothing was read.
        std::string error;
    };

    // The loader (may be none) is asked for each page's texture under `directory`/file name.
    static ReadResult Read(std::string_view text, std::string_view directory, TextureLoader* loader);

    const std::vector<AtlasPage>& pages() const { return pages_; }
    const std::vector<AtlasRegion>& regions() const { return regions_; }
    const AtlasRegion* FindRegion(std::string_view name) const;
    const AtlasPage& PageOf(const AtlasRegion& region) const {
        return pages_[static_cast<std::size_t>(region.page)];
    }
    // Swaps the V coordinates of every region, for textures stored top row first.
    void FlipV();

private:
    class Parser;

    std::vector<AtlasPage> pages_;
    std::vector<AtlasRegion> regions_;
};

}  // namespace fern::platform
