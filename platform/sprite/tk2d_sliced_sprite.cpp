/*
 * Registers the base sprite's properties and then dimensions in one table; the static base
 * function needs an explicit call.
 */
#include "platform/sprite/tk2d_sliced_sprite.h"

#include "platform/objects/property_table.h"

namespace fern::platform {

void Tk2dSlicedSprite::RegisterProperties(PropertyTable& table) {
    Tk2dBaseSprite::RegisterProperties(table);
    table.Property("dimensions", &Tk2dSlicedSprite::dimensions, &Tk2dSlicedSprite::SetDimensions);
}

}  // namespace fern::platform
