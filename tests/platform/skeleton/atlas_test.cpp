/*
 * Checks the reading of atlas text into pages and regions, and the attachments made from them.
 * Atlas::Read asks a TextureLoader for the picture of each page and turns packed pixel positions
 * into texture coordinates, for which it needs the page size from the text or the loader.
 * AtlasAttachmentLoader then looks regions up by name and copies their measurements into
 * attachments.
 */
#include "platform/skeleton/atlas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/skeleton/atlas_attachment_loader.h"
#include "tests/support/engine_fixture.h"

namespace fern::platform {
namespace {

// A blank line separates pages, and indented lines describe the region above them. Some lines are
// left out on purpose: the second page has no size, "shield" no original size, and "gem" no
// rotation.
constexpr const char* kTwoPages =
    "\n"
    "hero.png\n"
    "size: 200,100\n"
    "format: RGBA8888\n"
    "filter: Linear,Linear\n"
    "repeat: none\n"
    "sword\n"
    "  rotate: false\n"
    "  xy: 20, 10\n"
    "  size: 40, 20\n"
    "  orig: 50, 30\n"
    "  offset: 4, 6\n"
    "  index: -1\n"
    "shield\n"
    "  rotate: true\n"
    "  xy: 100, 50\n"
    "  size: 20, 40\n"
    "\n"
    "extra.png\n"
    "format: RGBA8888\n"
    "gem\n"
    "  xy: 0, 0\n"
    "  size: 8, 8\n";

class RecordingLoader : public TextureLoader {
public:
    std::vector<std::string> paths;
    void Load(AtlasPage& page, std::string_view path) override {
        paths.emplace_back(path);
        // Width is 0 only for a page whose text gave no size. So extra.png becomes 16 x 16 while
        // hero.png keeps its 200 x 100.
        if (page.width == 0) {
            page.width = 16;
            page.height = 16;
        }
    }
    void Unload(const Texture2D*) override {}
};

using AtlasTest = test::EngineTest;

TEST_F(AtlasTest, ReadsPagesAndRegionsWithTheirTextureCoordinates) {
    RecordingLoader loader;
    const Atlas::ReadResult read = Atlas::Read(kTwoPages, "atlases", &loader);
    ASSERT_TRUE(read.atlas) << read.error;
    const Atlas& atlas = *read.atlas;
    EXPECT_EQ(loader.paths, (std::vector<std::string>{"atlases/hero.png", "atlases/extra.png"}));
    ASSERT_EQ(atlas.pages().size(), 2u);
    EXPECT_EQ(atlas.pages()[0].width, 200);
    EXPECT_EQ(atlas.pages()[0].filter, "Linear,Linear");
    EXPECT_EQ(atlas.pages()[1].width, 16);

    const AtlasRegion* sword = atlas.FindRegion("sword");
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->page, 0);
    // Pixels divided by the page size: left 20/200, top 10/100, right (20+40)/200 and bottom
    // (10+20)/100.
    EXPECT_FLOAT_EQ(sword->u, 0.1f);
    EXPECT_FLOAT_EQ(sword->v, 0.1f);
    EXPECT_FLOAT_EQ(sword->u2, 0.3f);
    EXPECT_FLOAT_EQ(sword->v2, 0.3f);
    EXPECT_EQ(sword->originalWidth, 50);
    EXPECT_EQ(sword->offsetY, 6.0f);
    const AtlasRegion* shield = atlas.FindRegion("shield");
    ASSERT_NE(shield, nullptr);
    EXPECT_TRUE(shield->rotate);
    // A rotated region lies on its side, so its 20 x 40 covers 40 x 20 on the page: (100+40)/200
    // and (50+20)/100 both give 0.7. The original size stays unrotated and falls back to the
    // region's size.
    EXPECT_FLOAT_EQ(shield->u2, 0.7f);
    EXPECT_FLOAT_EQ(shield->v2, 0.7f);
    EXPECT_EQ(shield->originalWidth, 20);
    const AtlasRegion* gem = atlas.FindRegion("gem");
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->page, 1);
    // 8/16, so the size set by the loader was in place before the region was worked out.
    EXPECT_FLOAT_EQ(gem->u2, 0.5f);
    EXPECT_EQ(atlas.FindRegion("bow"), nullptr);

    // Swaps top and bottom in place, which the pointer fetched earlier sees.
    read.atlas->FlipV();
    EXPECT_FLOAT_EQ(sword->v, 0.3f);
    EXPECT_FLOAT_EQ(sword->v2, 0.1f);
}

TEST_F(AtlasTest, BadTextIsRefusedWithTheLineItIsOn) {
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"page.png\nsize: 10\n", "line 2: a page size needs width, height"},
        {"page.png\nsize: 10,10\nr\n  xy: 1, x\n", "line 4: 'xy' needs whole numbers"},
        {"page.png\nr\n  rotate: maybe\n", "line 3: rotate must be true or false"},
        {"page.png\nr\n  size: 3\n", "line 3: 'size' needs two numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Atlas::ReadResult read = Atlas::Read(c.text, "", nullptr);
        EXPECT_FALSE(read.atlas);
        EXPECT_EQ(read.error, c.error);
    }
    // Empty text is a valid atlas and not an error.
    EXPECT_TRUE(Atlas::Read("", "", nullptr).atlas);
}

TEST_F(AtlasTest, RegionAttachmentsTakeTheRegionAndPlaceItsTrimmedPicture) {
    const Atlas::ReadResult read = Atlas::Read(kTwoPages, "", nullptr);
    ASSERT_TRUE(read.atlas);
    const AtlasAttachmentLoader loader(read.atlas);
    std::shared_ptr<RegionAttachment> sword = loader.NewRegionAttachment("blade", "sword");
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->name(), "blade");
    EXPECT_EQ(sword->regionOriginalWidth, 50.0f);
    EXPECT_EQ(sword->regionWidth, 40.0f);
    sword->width = 50.0f;
    sword->height = 30.0f;
    // Must follow the size assignments, because the offsets are computed from them.
    sword->UpdateOffset();
    // The untrimmed 50 x 30 picture is centred on the bone; the packed 40 x 20 part starts 4, 6 into it.
    const std::array<float, 8> expected{-21.0f, -9.0f, -21.0f, 11.0f, 19.0f, 11.0f, 19.0f, -9.0f};
    // Left is -50/2 + 4 = -21 and right -21 + 40 = 19; bottom is -30/2 + 6 = -9 and top -9 + 20 =
    // 11. The corners run bottom left, top left, top right, bottom right.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(sword->offset[i], expected[i], 1e-5f) << i;

    // An unknown region and a missing atlas both yield an empty pointer.
    EXPECT_FALSE(loader.NewRegionAttachment("bow", "bow"));
    EXPECT_TRUE(log().Contains("no atlas region 'bow'")) << log().Text();
    EXPECT_FALSE(AtlasAttachmentLoader(nullptr).NewRegionAttachment("x", "sword"));
}

}  // namespace
}  // namespace fern::platform
