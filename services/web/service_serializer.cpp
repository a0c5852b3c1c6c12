/*
 * Turns field values and field writers into JSON text and parses JSON text back into nodes. Each
 * serializing call makes its own RecordSerializerStrategy, whose constructor argument decides
 * whether meta fields are written, and then writes out the node it yields. Nothing is kept between
 * calls.
 */
#include "services/web/service_serializer.h"

#include "platform/json/json.h"
#include "services/web/record_serializer_strategy.h"
#include "services/web/service_keys.h"
#include "services/web/service_log_mask.h"
#include "services/web/service_logger.h"

namespace fern::services {

std::string ServiceSerializer::Serialize(const FieldValue& value) {
    return platform::Json::Write(RecordSerializerStrategy(false).ToJson(value));
}

std::string ServiceSerializer::Serialize(const FieldWriter& writer) {
    return platform::Json::Write(RecordSerializerStrategy(false).ToJson(writer));
}

std::string ServiceSerializer::SerializeWithMeta(const FieldValue& value) {
    return platform::Json::Write(RecordSerializerStrategy(true).ToJson(value));
}

std::string ServiceSerializer::SerializeWithMeta(const FieldWriter& writer) {
    return platform::Json::Write(RecordSerializerStrategy(true).ToJson(writer));
}

// Bypasses the record strategy: the value is already a JSON node, so no choice about meta fields
// arises.
std::string ServiceSerializer::SerializePlain(const platform::JsonNode& value) {
    return platform::Json::Write(value);
}

std::optional<platform::JsonNode> ServiceSerializer::Deserialize(std::string_view text) {
    std::string error;
    std::optional<platform::JsonNode> value = platform::Json::Parse(text, &error);
    // The parser's own error text follows the prefix in the log; the caller sees just the empty
    // result.
    if (!value) ServiceLogger::Error(std::string(ServiceKeys::InvalidReplyPrefix) + error);
    return value;
}

std::string ServiceSerializer::ValueText(const platform::JsonNode& value) {
    return std::string(value.KindName()) + std::string(ServiceKeys::ValueTextSeparator) +
           ServiceLogMask::JsonText(value);
}

}  // namespace fern::services
