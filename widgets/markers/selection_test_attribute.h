#pragma once

#include <string>
#include <utility>
#include "platform/objects/property_attribute.h"

namespace fern::ui {

// A text the editor offers for testing a selection.
class SelectionTestAttribute : public platform::PropertyAttribute {
public:
    explicit SelectionTestAttribute(std::string given) : text(std::move(given)) {}

    std::string text;
};

}  // namespace fern::ui
