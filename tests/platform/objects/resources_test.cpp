/*
 * Checks that an asset registered with a maker function is built at its first load, kept for later
 * loads, and replaced by any later registration under the same name and type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/objects/resources.h"

namespace fern::platform {
namespace {

struct Look {
    std::string name;
};

TEST(ResourcesTest, AMadeAssetIsMadeOnceAtItsFirstLoadAndReplacedLikeAnyOther) {
    int made = 0;
    // The maker counts its calls through a reference to the local, which shows when it runs and
    // how often.
    Resources::RegisterMade<Look>("ResourcesTest.Made", [&made] {
        ++made;
        return std::make_shared<const Look>(Look{"made"});
    });
    EXPECT_TRUE(Resources::Has<Look>("ResourcesTest.Made"));
    EXPECT_EQ(made, 0);
    const auto first = Resources::Load<Look>("ResourcesTest.Made");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "made");
    // Compares pointers, not contents: the second load must hand out the very same asset.
    EXPECT_EQ(Resources::Load<Look>("ResourcesTest.Made"), first);
    EXPECT_EQ(made, 1);

    // Either way of registering replaces the other, made or not.
    Resources::Register<Look>("ResourcesTest.Made", std::make_shared<const Look>(Look{"given"}));
    EXPECT_EQ(Resources::Load<Look>("ResourcesTest.Made")->name, "given");
    Resources::RegisterMade<Look>("ResourcesTest.Made",
                                  [] { return std::make_shared<const Look>(Look{"made again"}); });
    EXPECT_EQ(Resources::Load<Look>("ResourcesTest.Made")->name, "made again");
    // Still 1, since neither replacement calls the first maker again.
    EXPECT_EQ(made, 1);

    // Kinds keep their own names.
    EXPECT_FALSE(Resources::Has<std::string>("ResourcesTest.Made"));
    EXPECT_EQ(Resources::Load<std::string>("ResourcesTest.Made"), nullptr);
}

}  // namespace
}  // namespace fern::platform
