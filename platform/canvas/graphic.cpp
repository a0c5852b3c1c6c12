#include "platform/canvas/graphic.h"

#include <optional>

#include "platform/base/log.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/objects/game_object.h"
#include "platform/render/color_properties.h"

namespace fern::platform {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

void Graphic::OnAttached() {
    if (!rectTransform())
        Log::Warning("Graphic on '" + name() +
                     "': its object has no RectTransform, so it is never drawn or hit");
}

bool Graphic::ReadProperty(std::string_view name, PropertyValue& out) const {
    return ColorProperties::Read(name, color_, out);
}

bool Graphic::WriteProperty(std::string_view name, const PropertyValue& value) {
    const std::optional<Color> color = ColorProperties::Written(name, value, color_);
    if (color) SetColor(*color);
    return color.has_value();
}

}  // namespace fern::platform
