#pragma once

#include "platform/json/json_node.h"

namespace fern::services {

// One bool that travels as a plain JSON boolean; a field holds it in an optional, so it can be absent.
class ServiceFlag {
public:
    ServiceFlag() = default;
    explicit ServiceFlag(bool value) : value_(value) {}
    static ServiceFlag Of(bool value) { return ServiceFlag(value); }

    bool Value() const { return value_; }
    // Takes the value only when the JSON value is a bool.
    void SetFromObject(const platform::JsonNode& node);

    friend bool operator==(const ServiceFlag&, const ServiceFlag&) = default;

private:
    bool value_ = false;
};

}  // namespace fern::services
