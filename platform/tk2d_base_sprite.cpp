/*
 * Keeps a sprite's collection together with the id of the sprite shown from it, and exposes
 * colour, alpha and scale by property name. The SetSprite overloads check the request against a
 * collection first and store it only on success, so a failed call logs a warning, returns false
 * and leaves the sprite as it was. Readers go through CurrentSprite, which looks the id up afresh
 * each time.
 */
#include "platform/tk2d_base_sprite.h"

#include <utility>

#include "platform/log.h"

namespace fern::platform {

// Restarts at sprite 0 even when the same collection is set again; a null or empty collection
// gives -1, meaning no sprite.
void Tk2dBaseSprite::SetCollection(std::shared_ptr<const SpriteCollection> collection) {
    collection_ = std::move(collection);
    spriteId_ = collection_ && !collection_->sprites.empty() ? 0 : -1;
}

bool Tk2dBaseSprite::SetSprite(std::string_view spriteName) {
    if (!collection_) {
        Log::Warning("Sprite '" + name() + "': no collection to find '" + std::string(spriteName) + "' in");
        return false;
    }
    const int id = collection_->GetSpriteIdByName(spriteName);
    if (id < 0) {
        Log::Warning("Sprite '" + name() + "': collection '" + collection_->name + "' has no sprite '" +
                     std::string(spriteName) + "'");
        return false;
    }
    spriteId_ = id;
    return true;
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
        Log::Warning("Sprite '" + name() + "': no collection given for '" + std::string(spriteName) + "'");
        return false;
    }
    const int id = collection->GetSpriteIdByName(spriteName);
    if (id < 0) {
        Log::Warning("Sprite '" + name() + "': collection '" + collection->name + "' has no sprite '" +
                     std::string(spriteName) + "'");
        return false;
    }
    // Replaced only once the name is found, and together with the id, because an id has meaning
    // only within its own collection.
    collection_ = std::move(collection);
    spriteId_ = id;
    return true;
}

// The static empty string gives the returned reference something lasting to point at when there is
// no current sprite.
const std::string& Tk2dBaseSprite::spriteName() const {
    static const std::string none;
    const SpriteDefinition* current = CurrentSprite();
    return current ? current->name : none;
}

const SpriteDefinition* Tk2dBaseSprite::CurrentSprite() const {
    return collection_ ? collection_->Definition(spriteId_) : nullptr;
}

// An unknown name returns false with out untouched.
bool Tk2dBaseSprite::ReadProperty(std::string_view name, PropertyValue& out) const {
    if (name == "color") {
        out = color_;
    } else if (name == "alpha") {
        out = color_.a;
    } else if (name == "scale") {
        out = scale_;
    } else {
        return false;
    }
    return true;
}

// Both the name and the held type must match: a float written to "color" changes nothing and
// returns false. No conversion is tried.
bool Tk2dBaseSprite::WriteProperty(std::string_view name, const PropertyValue& value) {
    if (const auto* c = std::get_if<Color>(&value); c && name == "color") {
        color_ = *c;
    } else if (const auto* a = std::get_if<float>(&value); a && name == "alpha") {
        color_.a = *a;
    } else if (const auto* s = std::get_if<Vector3>(&value); s && name == "scale") {
        scale_ = *s;
    } else {
        return false;
    }
    return true;
}

}  // namespace fern::platform
