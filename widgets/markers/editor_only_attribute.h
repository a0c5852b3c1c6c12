#pragma once

#include "platform/objects/property_attribute.h"

namespace fern::ui {

// Marks a field the editor alone uses; it carries nothing.
class EditorOnlyAttribute : public platform::PropertyAttribute {};

}  // namespace fern::ui
