#pragma once

#include "platform/objects/property_attribute.h"

namespace fern::ui {

// Marks a field for the editor; it carries nothing.
class EditorMarkerAttribute : public platform::PropertyAttribute {};

}  // namespace fern::ui
