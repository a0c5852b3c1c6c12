/*
 * Registers the tint as "color" and "alpha" over the class's own getter and setter.
 */
#include "platform/render/gui_texture.h"

#include <optional>

#include "platform/objects/property_table.h"

namespace fern::platform {

void GUITexture::RegisterProperties(PropertyTable& table) {
    table.ColorAndAlpha(&GUITexture::color, &GUITexture::SetColor);
}

}  // namespace fern::platform
