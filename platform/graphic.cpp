/*
 * Gives a canvas element its colour by property name, and looks up its rect and canvas from the
 * object tree on each call.
 */
#include "platform/graphic.h"

#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/rect_transform.h"

namespace fern::platform {

RectTransform* Graphic::rectTransform() const {
    // Null when the object has a plain transform.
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
    if (name == "color") {
        out = color_;
    } else if (name == "alpha") {
        out = color_.a;
    } else {
        return false;
    }
    return true;
}

bool Graphic::WriteProperty(std::string_view name, const PropertyValue& value) {
    if (name == "color") {
        // A value holding another type gives null here and falls through to the false at the end,
        // leaving the colour as it was.
        if (const auto* c = std::get_if<Color>(&value)) {
            SetColor(*c);
            return true;
        }
    } else if (name == "alpha") {
        if (const auto* a = std::get_if<float>(&value)) {
            color_.a = *a;
            return true;
        }
    }
    return false;
}

}  // namespace fern::platform
