#include "platform/sprite/tk2d_base_sprite.h"

#include <optional>
#include <utility>

#include "platform/base/log.h"
#include "platform/render/color_properties.h"

namespace fern::platform {

void Tk2dBaseSprite::SetCollection(std::shared_ptr<const SpriteCollection> collection) {
    collection_ = std::move(collection);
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

bool Tk2dBaseSprite::ReadProperty(std::string_view name, PropertyValue& out) const {
    if (name != "scale") return ColorProperties::Read(name, color_, out);
    out = scale_;
    return true;
}

bool Tk2dBaseSprite::WriteProperty(std::string_view name, const PropertyValue& value) {
    if (name == "scale") {
        const auto* scale = std::get_if<Vector3>(&value);
        if (scale) scale_ = *scale;
        return scale != nullptr;
    }
    const std::optional<Color> color = ColorProperties::Written(name, value, color_);
    if (color) color_ = *color;
    return color.has_value();
}

}  // namespace fern::platform
