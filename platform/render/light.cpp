/*
 * Registers the light's colour, that colour's alpha and the intensity as named properties over the
 * ordinary getters and setters.
 */
#include "platform/render/light.h"

#include <optional>

#include "platform/objects/property_table.h"

namespace fern::platform {

void Light::RegisterProperties(PropertyTable& table) {
    table.ColorAndAlpha(&Light::color, &Light::SetColor);
    table.Property("intensity", &Light::intensity, &Light::SetIntensity);
}

}  // namespace fern::platform
