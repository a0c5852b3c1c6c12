#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json_node.h"
#include "services/web/field_value.h"

namespace fern::services {

// JSON text of the client's values through the record strategy, and parsed values of JSON text.
struct ServiceSerializer {
    // Without meta fields: a user's session token is left out.
    static std::string Serialize(const FieldValue& value);
    static std::string Serialize(const FieldWriter& writer);
    static std::string SerializeWithMeta(const FieldValue& value);
    static std::string SerializeWithMeta(const FieldWriter& writer);
    // The JSON kit's own text of plain values.
    static std::string SerializePlain(const platform::JsonNode& value);
    // The parsed value, or none (and one error line) when the text is not JSON.
    static std::optional<platform::JsonNode> Deserialize(std::string_view text);
    // The value's kind, the separator and its JSON text, with secrets masked.
    static std::string ValueText(const platform::JsonNode& value);
};

}  // namespace fern::services
