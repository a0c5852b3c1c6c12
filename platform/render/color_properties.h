#pragma once

#include <optional>
#include <string_view>

#include "platform/base/math.h"
#include "platform/objects/property_value.h"

namespace fern::platform {

// The two named properties every tinted thing offers the tween kit: "color" (Color) and "alpha" (float, the
// colour's alpha alone). Components keep their colour where they like (a field, a material) and hand it here.
struct ColorProperties {
    // Reads the colour or its alpha into `out`; false for any other name.
    static bool Read(std::string_view name, Color color, PropertyValue& out);
    // The colour after writing the value into it; none for any other name or a value of the wrong type.
    static std::optional<Color> Written(std::string_view name, const PropertyValue& value, Color color);
};

}  // namespace fern::platform
