#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/json/ordered_map.h"

namespace fern::platform {

class JsonNode;
using JsonList = std::vector<JsonNode>;
using JsonObject = OrderedMap<JsonNode>;

// One parsed JSON value: null, a bool, a 64-bit integer, a double, a text, a list or an object. Lists and
// objects are shared between copies, as references are in the runtimes JSON documents come from.
class JsonNode {
public:
    JsonNode() = default;
    explicit JsonNode(bool value) : value_(value) {}
    explicit JsonNode(std::int64_t value) : value_(value) {}
    explicit JsonNode(double value) : value_(value) {}
    explicit JsonNode(std::string value) : value_(std::move(value)) {}
    explicit JsonNode(std::shared_ptr<const JsonList> list);
    explicit JsonNode(std::shared_ptr<const JsonObject> object);
    static JsonNode List(JsonList items);
    static JsonNode Object(JsonObject members);

    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(value_); }
    const bool* AsBool() const { return std::get_if<bool>(&value_); }
    const std::int64_t* AsInt64() const { return std::get_if<std::int64_t>(&value_); }
    const double* AsDouble() const { return std::get_if<double>(&value_); }
    const std::string* AsText() const { return std::get_if<std::string>(&value_); }
    // Null when the value is not a list (or an object).
    const JsonList* AsList() const;
    const JsonObject* AsObject() const;
    std::shared_ptr<const JsonObject> SharedObject() const;

    // The kind's name for messages: "null", "bool", "integer", "number", "text", "list" or "object".
    const char* KindName() const;

private:
    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, std::shared_ptr<const JsonList>,
                 std::shared_ptr<const JsonObject>>
        value_ = nullptr;
};

}  // namespace fern::platform
