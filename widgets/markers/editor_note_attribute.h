#pragma once

#include "platform/objects/property_attribute.h"

namespace fern::ui {

// A note on a field for the editor; it carries nothing.
class EditorNoteAttribute : public platform::PropertyAttribute {};

}  // namespace fern::ui
