/*
 * Offers the text's tint as properties, reading and writing it through the material so that no
 * second copy of the colour exists.
 */
#include "platform/render/gui_text.h"

#include <optional>

#include "platform/objects/property_table.h"

namespace fern::platform {

void GUIText::RegisterProperties(PropertyTable& table) {
    table.ColorAndAlpha<GUIText>([](const GUIText& self) { return self.material().color(); },
                                 [](GUIText& self, Color color) { self.material().SetColor(color); });
}

}  // namespace fern::platform
