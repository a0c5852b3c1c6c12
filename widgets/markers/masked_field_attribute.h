#pragma once

#include <limits>
#include "platform/objects/property_attribute.h"

namespace fern::ui {

// A field the editor shows masked, within a range of values.
class MaskedFieldAttribute : public platform::PropertyAttribute {
public:
    MaskedFieldAttribute() = default;
    MaskedFieldAttribute(int low, int high) : first(low), second(high) {}
    MaskedFieldAttribute(int low, bool on) : flag(on), first(low) {}
    MaskedFieldAttribute(int low, int high, bool on) : flag(on), first(low), second(high) {}

    // The asterisk.
    char16_t mask = u'*';
    bool flag = true;
    int first = 0;
    int second = std::numeric_limits<int>::max();
};

}  // namespace fern::ui
