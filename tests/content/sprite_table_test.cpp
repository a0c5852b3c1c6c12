/*
 * Registers the sprite table, then loads by the scenes' own names one collection sprite and two
 * single sprites, and checks that each is found with a width above zero.
 */
#include "content/sprite_table.h"

#include <gtest/gtest.h>

#include <string>

#include "content/loading_scene.h"
#include "content/splash_scene.h"
#include "core/keys.h"
#include "platform/objects/resources.h"
#include "platform/sprite/sprite.h"
#include "platform/sprite/sprite_collection.h"

namespace fern::content {
namespace {

TEST(SpriteTableTest, ScenesFindTheirSpritesWithSizes) {
    SpriteTable::RegisterAll();
    auto collection = platform::Resources::Load<platform::SpriteCollection>(SplashScene::splashCollection);
    ASSERT_NE(collection, nullptr);
    const int id = collection->GetSpriteIdByName(SplashScene::splashSprite);
    // Stops the test on an unknown name, before the id is used to reach a definition.
    ASSERT_TRUE(collection->IsValidSpriteId(id));
    EXPECT_GT(collection->Definition(id)->size.x, 0.0f);
    for (std::string_view name : {LoadingScene::loadingSprite, core::Keys::chineseLoadingSprite}) {
        SCOPED_TRACE(name);
        // Single sprites are looked up by prefix plus name, yet their name field holds the bare
        // name.
        auto sprite = platform::Resources::Load<platform::Sprite>(std::string(core::Keys::spritePrefix) +
                                                                  std::string(name));
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->name, name);
        EXPECT_GT(sprite->size.x, 0.0f);
    }
}

}  // namespace
}  // namespace fern::content
