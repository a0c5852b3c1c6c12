#include "content/data_value.h"

#include <cstddef>

namespace fern::content {

double DataValue::Number() const {
    switch (type_) {
        case Type::Integer:
            return static_cast<double>(payload_.integer);
        case Type::Unsigned:
            return static_cast<double>(payload_.whole);
        case Type::Fraction:
            return payload_.fraction;
        default:
            return 0.0;
    }
}

const DataValue* DataValue::Find(std::string_view name) const {
    if (type_ != Type::Object) return nullptr;
    // Keys are a few bytes long and mostly differ in their length or first byte: compared in place, not
    // through a library call each.
    for (const DataValue& member : *this) {
        if (member.keySize_ != name.size()) continue;
        std::size_t at = 0;
        while (at < name.size() && member.key_[at] == name[at])
            ++at;
        if (at == name.size()) return &member;
    }
    return nullptr;
}

}  // namespace fern::content
