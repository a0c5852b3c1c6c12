#pragma once

#include "platform/objects/property_attribute.h"

namespace fern::ui {

// A whole-number flag for the editor, 1 unless given.
class EditorFlagAttribute : public platform::PropertyAttribute {
public:
    explicit EditorFlagAttribute(int given = 1) : value(given) {}

    int value = 1;
};

}  // namespace fern::ui
