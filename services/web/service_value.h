#pragma once

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "platform/json/json_node.h"

namespace fern::services {

// One number that travels as a plain JSON number; a field holds it in an optional, so the number can be
// absent as a whole. T is int, std::int64_t or double.
template <class T>
class ServiceValue {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, double>);

public:
    ServiceValue() = default;
    explicit ServiceValue(T value) : value_(value) {}
    static ServiceValue Of(T value) { return ServiceValue(value); }

    T Value() const { return value_; }

    // Takes the value only when the JSON value is a number of this kind; anything else changes nothing.
    void SetFromObject(const platform::JsonNode& node) {
        if constexpr (std::is_same_v<T, double>) {
            if (const double* number = node.AsDouble()) value_ = *number;
        } else if (const std::int64_t* integer = node.AsInt64()) {
            if (*integer >= std::numeric_limits<T>::min() && *integer <= std::numeric_limits<T>::max()) {
                value_ = static_cast<T>(*integer);
            }
        }
    }

    std::string ToString() const {
        char text[32];
        auto result = std::to_chars(text, text + sizeof text, value_);
        return std::string(text, result.ptr);
    }

    friend bool operator==(const ServiceValue&, const ServiceValue&) = default;

private:
    T value_{};
};

}  // namespace fern::services
