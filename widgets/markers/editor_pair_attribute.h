#pragma once

#include <typeindex>
#include "platform/objects/property_attribute.h"

namespace fern::ui {

// A type the editor pairs with a field.
class EditorPairAttribute : public platform::PropertyAttribute {
public:
    explicit EditorPairAttribute(std::type_index type) : type_(type) {}

    std::type_index Type() const { return type_; }
    void SetType(std::type_index type) { type_ = type; }

private:
    std::type_index type_;
};

}  // namespace fern::ui
