#pragma once

#include <memory>
#include <utility>

#include "platform/base/math.h"
#include "platform/objects/behaviour.h"
#include "platform/render/texture_2d.h"

namespace fern::platform {

// A texture drawn flat over the screen, tinted by its colour (half grey, half transparent by default, the
// engine's neutral tint).
class GUITexture : public Behaviour {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    const std::shared_ptr<const Texture2D>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<const Texture2D> texture) { texture_ = std::move(texture); }

    // color (Color), alpha (float).
    static void RegisterProperties(PropertyTable& table);

private:
    Color color_{0.5f, 0.5f, 0.5f, 0.5f};
    std::shared_ptr<const Texture2D> texture_;
};

}  // namespace fern::platform
