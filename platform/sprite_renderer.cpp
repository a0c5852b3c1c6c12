/*
 * Computes a sprite's name and bounds and gives access to its tint by property name. Colour and
 * alpha share one stored colour, so writing either shows in the other.
 */
#include "platform/sprite_renderer.h"

#include <cmath>

#include "platform/transform.h"

namespace fern::platform {

const std::string& SpriteRenderer::spriteName() const {
    static const std::string none;
    return sprite_ ? sprite_->name : none;
}

Bounds SpriteRenderer::bounds() const {
    const Transform* own = transform();
    const Vector3 center = own ? own->position() : Vector3::zero();
    // Without a sprite or transform the size is left at its default around the centre.
    if (!sprite_ || !own) return Bounds(center, {});
    const Vector3 scale = own->lossyScale();
    return Bounds(center, {std::fabs(sprite_->size.x * scale.x), std::fabs(sprite_->size.y * scale.y), 0.0f});
}

bool SpriteRenderer::ReadProperty(std::string_view name, PropertyValue& out) const {
    if (name == "color") {
        out = color_;
    } else if (name == "alpha") {
        out = color_.a;
    } else {
        return false;
    }
    return true;
}

bool SpriteRenderer::WriteProperty(std::string_view name, const PropertyValue& value) {
    // Type and name must both match: a float sent to "color" falls through both branches and
    // returns false.
    if (const auto* c = std::get_if<Color>(&value); c && name == "color") {
        color_ = *c;
    } else if (const auto* a = std::get_if<float>(&value); a && name == "alpha") {
        color_.a = *a;
    } else {
        return false;
    }
    return true;
}

}  // namespace fern::platform
