/*
 * Derives a sprite's name and world bounds from the shared sprite and the transform, and registers
 * its tint as properties.
 */
#include "platform/sprite/sprite_renderer.h"

#include <cmath>
#include <optional>

#include "platform/objects/property_table.h"
#include "platform/objects/transform.h"

namespace fern::platform {

const std::string& SpriteRenderer::spriteName() const {
    // Static, so the returned reference outlives the call.
    static const std::string none;
    return sprite_ ? sprite_->name : none;
}

Bounds SpriteRenderer::bounds() const {
    const Transform* own = transform();
    const Vector3 center = own ? own->position() : Vector3::zero();
    if (!sprite_ || !own) return Bounds(center, {});
    const Vector3 scale = own->lossyScale();
    // Mirrored scales still give positive sizes: width 2 at scale -3 is 6.
    return Bounds(center, {std::fabs(sprite_->size.x * scale.x), std::fabs(sprite_->size.y * scale.y), 0.0f});
}

void SpriteRenderer::RegisterProperties(PropertyTable& table) {
    table.ColorAndAlpha(&SpriteRenderer::color, &SpriteRenderer::SetColor);
}

}  // namespace fern::platform
