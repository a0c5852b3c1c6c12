#pragma once

#include <any>
#include <utility>
#include <vector>
#include "platform/objects/property_attribute.h"

namespace fern::ui {

// Sample values the editor lists for a field.
class SampleTagsAttribute : public platform::PropertyAttribute {
public:
    explicit SampleTagsAttribute(std::vector<std::any> given) : values(std::move(given)) {}

    // Values of any type.
    std::vector<std::any> values;
};

}  // namespace fern::ui
