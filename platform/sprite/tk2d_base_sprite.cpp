/*
 * Selects a picture as a pair of collection and id, which change together or, on a failed choice
 * by name or id, not at all. Lookups by name end in the overload that takes a collection; readers
 * go through CurrentSprite, which turns a missing collection or an id of -1 into null.
 */
#include "platform/sprite/tk2d_base_sprite.h"

#include <optional>
#include <utility>

#include "platform/base/log.h"
#include "platform/objects/property_table.h"

namespace fern::platform {

void Tk2dBaseSprite::SetCollection(std::shared_ptr<const SpriteCollection> collection) {
    collection_ = std::move(collection);
    // Id 0 needs at least one sprite; a null or empty collection gets -1, which Definition
    // rejects.
    spriteId_ = collection_ && !collection_->sprites.empty() ? 0 : -1;
}

bool Tk2dBaseSprite::SetSprite(std::string_view spriteName) {
    return SetSprite(collection_, spriteName);
}

bool Tk2dBaseSprite::SetSprite(int spriteId) {
    if (!collection_ || !collection_->IsValidSpriteId(spriteId)) {
        Log::Warning("Sprite '" + name() + "': no sprite with id " + std::to_string(spriteId));
        return false;
    }
    spriteId_ = spriteId;
    return true;
}

bool Tk2dBaseSprite::SetSprite(std::shared_ptr<const SpriteCollection> collection,
                               std::string_view spriteName) {
    if (!collection) {
        Log::Warning("Sprite '" + name() + "': no collection to find '" + std::string(spriteName) + "' in");
        return false;
    }
    const int id = collection->GetSpriteIdByName(spriteName);
    if (id < 0) {
        Log::Warning("Sprite '" + name() + "': collection '" + collection->name + "' has no sprite '" +
                     std::string(spriteName) + "'");
        return false;
    }
    // Assigned after the lookup has succeeded, so a failed call keeps the old picture. The move
    // comes last because the lookup and the warning still read the parameter.
    collection_ = std::move(collection);
    spriteId_ = id;
    return true;
}

const std::string& Tk2dBaseSprite::spriteName() const {
    static const std::string none;
    const SpriteDefinition* current = CurrentSprite();
    return current ? current->name : none;
}

const SpriteDefinition* Tk2dBaseSprite::CurrentSprite() const {
    return collection_ ? collection_->Definition(spriteId_) : nullptr;
}

void Tk2dBaseSprite::RegisterProperties(PropertyTable& table) {
    table.ColorAndAlpha(&Tk2dBaseSprite::color, &Tk2dBaseSprite::SetColor);
    table.Property("scale", &Tk2dBaseSprite::scale, &Tk2dBaseSprite::SetScale);
}

}  // namespace fern::platform
