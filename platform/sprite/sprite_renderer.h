#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/render/renderer.h"
#include "platform/sprite/sprite.h"

namespace fern::platform {

// A sprite drawn in the world at its transform, tinted by its colour (the sprite's own tint, apart from
// the material's). Its bounds are centred on the transform's position, the sprite's size times the
// transform's lossy scale (flat in z); with no sprite they are a point there.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    // The shown sprite's own name; empty with none.
    const std::string& spriteName() const;
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }

    Bounds bounds() const override;

    // color (Color) and alpha (float): the sprite's tint.
    static void RegisterProperties(PropertyTable& table);

private:
    std::shared_ptr<const Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
};

}  // namespace fern::platform
