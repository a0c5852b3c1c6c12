/*
 * Turns sprite records from the data files into resources the game can load by name. Read appends
 * one record at a time to the content data, Check compares the gathered records with the names the
 * code asks for, and RegisterAll publishes them. Records without a collection become single canvas
 * images, and those sharing a collection name are grouped into one sprite collection. RegisterAll
 * works on ContentData::Current, while Read and Check work on the data passed to them.
 */
#include "content/sprite_table.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "content/content_data.h"
#include "content/hero_screen_content.h"
#include "content/loading_scene.h"
#include "content/splash_scene.h"
#include "content/stage_map_content.h"
#include "content/title_scene.h"
#include "content/unit_popups_content.h"
#include "core/gear_names.h"
#include "core/item_level.h"
#include "core/keys.h"
#include "platform/objects/resources.h"
#include "platform/sprite/sprite.h"
#include "platform/sprite/sprite_collection.h"

namespace fern::content {

namespace {

// The pictures the game shows by name: the splash, the loading screens, the title logos, the bag's and gear
// slots' own pictures (free slots, free merge cells, the trash, the level numbers).
std::vector<std::string> SpriteShownNames() {
    std::vector<std::string> names = {
        std::string(SplashScene::splashSprite),        std::string(LoadingScene::loadingSprite),
        std::string(core::Keys::chineseLoadingSprite), std::string(core::GearNames::emptySlotMarker),
        std::string(core::GearNames::mergeCellSprite), std::string(core::GearNames::trashSlotName)};
    for (std::string_view slot : core::GearNames::slotNames)
        names.emplace_back(slot);
    // The bound is inclusive, so level 0 and maxLevel both need a picture; a maxLevel of 4 would
    // ask for five names.
    for (int level = 0; level <= core::ItemLevel::maxLevel; ++level)
        names.push_back(core::ItemLevel::SpriteName(level));
    for (std::string& name : StageMapContent::ShownSprites())
        names.push_back(std::move(name));
    for (std::string& name : HeroScreenContent::ShownSprites())
        names.push_back(std::move(name));
    for (std::string_view name : {UnitPopupsContent::physicalIconSprite, UnitPopupsContent::magicIconSprite})
        names.emplace_back(name);
    return names;
}

// Walks the full record list for matches, so a collection's sprites keep their record order and
// may lie scattered among other records.
void SpriteRegisterCollection(const std::vector<SpriteTable::Record>& sprites, const std::string& name) {
    auto collection = std::make_shared<platform::SpriteCollection>();
    collection->name = name;
    for (const SpriteTable::Record& sprite : sprites)
        if (sprite.collection == name) collection->sprites.push_back({sprite.id, sprite.size});
    platform::Resources::Register<platform::SpriteCollection>(name, std::move(collection));
}

}  // namespace

void SpriteTable::Read(DataRecord& record, ContentData& data) {
    Record& sprite = data.sprites.emplace_back();
    sprite.id = record.String("id");
    sprite.size = record.Pair("size");
    // Without this field the collection stays empty, which is what RegisterAll tests to make a
    // canvas image.
    if (record.Has("collection")) sprite.collection = record.String("collection");
}

void SpriteTable::Check(ContentData& data, DataErrors& errors) {
    for (const std::string& name : SpriteShownNames()) {
        // Only the id is compared, so a canvas image and a collection sprite satisfy the name
        // equally.
        const auto named = [&name](const Record& sprite) { return sprite.id == name; };
        if (std::none_of(data.sprites.begin(), data.sprites.end(), named))
            errors.Fail(data.folder, "no sprite \"" + name + "\"");
    }
}

void SpriteTable::RegisterAll() {
    const std::vector<Record>& sprites = ContentData::Current().sprites;
    std::vector<std::string> collections;
    for (const Record& sprite : sprites) {
        if (sprite.collection.empty()) {
            platform::Resources::Register<platform::Sprite>(
                std::string(core::Keys::spritePrefix) + sprite.id,
                std::make_shared<const platform::Sprite>(platform::Sprite{sprite.id, sprite.size}));
        } else if (std::find(collections.begin(), collections.end(), sprite.collection) ==
                   collections.end()) {
            // The first sprite met from a collection registers all of it; later ones find the name
            // here and are skipped. With records from A, B, A, collection A is registered once,
            // holding both its sprites.
            collections.push_back(sprite.collection);
            SpriteRegisterCollection(sprites, sprite.collection);
        }
    }
}

}  // namespace fern::content
