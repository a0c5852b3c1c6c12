#pragma once

#include <string>
#include <utility>
#include <vector>
#include "platform/objects/property_attribute.h"

namespace fern::ui {

// The method names the editor offers for a callback field.
class CallbackNameAttribute : public platform::PropertyAttribute {
public:
    explicit CallbackNameAttribute(std::vector<std::string> given) : names(std::move(given)) {}

    // Method names.
    std::vector<std::string> names;
};

}  // namespace fern::ui
