#include "platform/sprite/sprite_renderer.h"

#include <cmath>
#include <optional>

#include "platform/objects/transform.h"
#include "platform/render/color_properties.h"

namespace fern::platform {

const std::string& SpriteRenderer::spriteName() const {
    static const std::string none;
    return sprite_ ? sprite_->name : none;
}

Bounds SpriteRenderer::bounds() const {
    const Transform* own = transform();
    const Vector3 center = own ? own->position() : Vector3::zero();
    if (!sprite_ || !own) return Bounds(center, {});
    const Vector3 scale = own->lossyScale();
    return Bounds(center, {std::fabs(sprite_->size.x * scale.x), std::fabs(sprite_->size.y * scale.y), 0.0f});
}

bool SpriteRenderer::ReadProperty(std::string_view name, PropertyValue& out) const {
    return ColorProperties::Read(name, color_, out);
}

bool SpriteRenderer::WriteProperty(std::string_view name, const PropertyValue& value) {
    const std::optional<Color> color = ColorProperties::Written(name, value, color_);
    if (color) color_ = *color;
    return color.has_value();
}

}  // namespace fern::platform
