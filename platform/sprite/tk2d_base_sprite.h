#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/math.h"
#include "platform/objects/behaviour.h"
#include "platform/sprite/sprite_collection.h"

namespace fern::platform {

// A sprite of the sprite kit: one picture of a collection, chosen by name or id, tinted and scaled.
// Choosing a sprite the collection does not have is logged and changes nothing.
class Tk2dBaseSprite : public Behaviour {
public:
    const std::shared_ptr<const SpriteCollection>& collection() const { return collection_; }
    // Switches collection and shows its first sprite (none when it is empty).
    void SetCollection(std::shared_ptr<const SpriteCollection> collection);
    bool SetSprite(std::string_view spriteName);
    bool SetSprite(int spriteId);
    bool SetSprite(std::shared_ptr<const SpriteCollection> collection, std::string_view spriteName);

    // -1 when none is shown.
    int spriteId() const { return spriteId_; }
    // Empty when none is shown.
    const std::string& spriteName() const;
    const SpriteDefinition* CurrentSprite() const;

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    Vector3 scale() const { return scale_; }
    void SetScale(Vector3 scale) { scale_ = scale; }

    // color (Color), alpha (float), scale (Vector3).
    static void RegisterProperties(PropertyTable& table);

private:
    std::shared_ptr<const SpriteCollection> collection_;
    int spriteId_ = -1;
    Color color_ = Color::white();
    Vector3 scale_ = Vector3::one();
};

}  // namespace fern::platform
