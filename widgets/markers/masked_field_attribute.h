#pragma once

#include <limits>
#include "platform/objects/property_attribute.h"

namespace fern::ui {

// A field the editor shows masked, within a range of values.
class MaskedFieldAttribute : public platform::PropertyAttribute {
public:
    MaskedFieldAttribute() = default;
    MaskedFieldAttribute(int first, int second) : first(first), second(second) {}
    MaskedFieldAttribute(int first, bool flag) : flag(flag), first(first) {}
    MaskedFieldAttribute(int first, int second, bool flag) : flag(flag), first(first), second(second) {}

    // The asterisk.
    char16_t mask = u'*';
    bool flag = true;
    int first = 0;
    int second = std::numeric_limits<int>::max();
};

}  // namespace fern::ui
