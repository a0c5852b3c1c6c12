/*
 * Ties a drawn widget to its rect transform and canvas, both looked up on each call, and exposes
 * its colour to the property table.
 */
#include "platform/canvas/graphic.h"

#include <optional>

#include "platform/base/log.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/objects/game_object.h"
#include "platform/objects/property_table.h"

namespace fern::platform {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

void Graphic::OnAttached() {
    // A missing rect transform is only logged; the widget stays attached and rectTransform()
    // returns null.
    if (!rectTransform())
        Log::Warning("Graphic on '" + name() +
                     "': its object has no RectTransform, so it is never drawn or hit");
}

void Graphic::RegisterProperties(PropertyTable& table) {
    table.ColorAndAlpha(&Graphic::color, &Graphic::SetColor);
}

}  // namespace fern::platform
