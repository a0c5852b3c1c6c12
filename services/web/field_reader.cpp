/*
 * Gives keyed access to one shared, constant JSON object and writes the log lines for the template
 * readers, which are defined with the converter. Those readers call LogConvertFailed when a value
 * can't become the wanted type and LogMissingList when a key holds no list.
 */
#include "services/web/field_reader.h"

#include <utility>

#include "services/web/service_keys.h"
#include "services/web/service_log_mask.h"
#include "services/web/service_logger.h"

namespace fern::services {

// Neither constructor leaves object_ null, so the other methods use it without a check; a null
// argument reads as an object with no keys.
FieldReader::FieldReader() : object_(std::make_shared<const platform::JsonObject>()) {}

FieldReader::FieldReader(std::shared_ptr<const platform::JsonObject> object)
    : object_(object ? std::move(object) : std::make_shared<const platform::JsonObject>()) {}

std::vector<std::string> FieldReader::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(object_->size());
    for (const auto& [key, value] : *object_)
        keys.push_back(key);
    return keys;
}

const platform::JsonList* FieldReader::GetList(std::string_view key) const {
    const platform::JsonNode* value = Get(key);
    // Null stands both for an absent key and for a value that is not a list, and GetTypedList
    // treats the two alike.
    return value ? value->AsList() : nullptr;
}

void FieldReader::LogConvertFailed(const platform::JsonNode& raw, std::string_view key) {
    ServiceLogger::Error(ServiceKeys::ConvertFailedLog);
    ServiceLogger::Error(std::string(ServiceKeys::ConvertFailedValueLog) +
                         ServiceLogMask::JsonText(raw, key));
}

void FieldReader::LogMissingList(std::string_view key) {
    ServiceLogger::Info(std::string(ServiceKeys::MissingListPrefix) + std::string(key) +
                        std::string(ServiceKeys::MissingListSuffix));
}

}  // namespace fern::services
