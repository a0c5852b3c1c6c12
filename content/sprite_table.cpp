#include "content/sprite_table.h"

#include <memory>
#include <string>
#include <string_view>

#include "content/loading_scene.h"
#include "content/splash_scene.h"
#include "content/title_scene.h"
#include "core/keys.h"
#include "platform/objects/resources.h"
#include "platform/sprite/sprite.h"
#include "platform/sprite/sprite_collection.h"

namespace fern::content {

namespace {

struct SpriteEntry {
    std::string_view name;
    platform::Vector2 size;
};

// Sprite-kit collections: sizes in world units.
constexpr SpriteEntry kSplashCollection[] = {
    {SplashScene::splashSprite, {10.24f, 7.68f}},
};

// Canvas images, loaded under the sprite prefix; their rects give their on-screen size.
constexpr SpriteEntry kCanvasSprites[] = {
    {LoadingScene::loadingSprite, {1136.0f, 640.0f}},
    {core::Keys::chineseLoadingSprite, {1136.0f, 640.0f}},
    {TitleScene::titleSprite, {6.0f, 2.5f}},
    {TitleScene::chineseTitleSprite, {6.0f, 2.5f}},
};

template <std::size_t N>
void RegisterCollection(std::string_view name, const SpriteEntry (&entries)[N]) {
    auto collection = std::make_shared<platform::SpriteCollection>();
    collection->name = std::string(name);
    for (const SpriteEntry& entry : entries)
        collection->sprites.push_back({std::string(entry.name), entry.size});
    platform::Resources::Register<platform::SpriteCollection>(std::string(name), std::move(collection));
}

}  // namespace

void SpriteTable::RegisterAll() {
    RegisterCollection(SplashScene::splashCollection, kSplashCollection);
    for (const SpriteEntry& entry : kCanvasSprites) {
        platform::Resources::Register<platform::Sprite>(
            std::string(core::Keys::spritePrefix) + std::string(entry.name),
            std::make_shared<const platform::Sprite>(platform::Sprite{std::string(entry.name), entry.size}));
    }
}

}  // namespace fern::content
