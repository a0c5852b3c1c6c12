#include "content/data_value.h"

#include <algorithm>

namespace fern::content {

double DataValue::Number() const {
    switch (type_) {
        case Type::Integer:
            return static_cast<double>(scalar_.integer);
        case Type::Unsigned:
            return static_cast<double>(scalar_.whole);
        case Type::Fraction:
            return scalar_.fraction;
        default:
            return 0.0;
    }
}

const DataValue* DataValue::Find(std::string_view name) const {
    if (type_ != Type::Object) return nullptr;
    // Keys are a few bytes long: compared in place, not through a library call each.
    for (const DataValue& member : *this)
        if (member.key_.size() == name.size() && std::equal(name.begin(), name.end(), member.key_.begin()))
            return &member;
    return nullptr;
}

}  // namespace fern::content
