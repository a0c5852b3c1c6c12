#pragma once

#include <string>
#include <utility>
#include "platform/objects/property_attribute.h"

namespace fern::ui {

// A label the editor shows beside a field.
class LabelTextAttribute : public platform::PropertyAttribute {
public:
    explicit LabelTextAttribute(std::string given) : text(std::move(given)) {}

    std::string text;
};

}  // namespace fern::ui
