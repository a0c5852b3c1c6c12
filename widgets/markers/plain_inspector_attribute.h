#pragma once

#include "platform/objects/property_attribute.h"

namespace fern::ui {

// Asks the editor for its plain inspector; it carries nothing.
class PlainInspectorAttribute : public platform::PropertyAttribute {};

}  // namespace fern::ui
