#pragma once

#include <variant>

#include "platform/base/math.h"

namespace fern::platform {

// A value of a named component property, as the tween kit and other generic tools read and write it.
using PropertyValue = std::variant<float, Vector2, Vector3, Color, Quaternion>;

}  // namespace fern::platform
