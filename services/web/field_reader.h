#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json_node.h"
#include "services/web/service_flag.h"
#include "services/web/service_value.h"

namespace fern::services {

// Reads one parsed JSON object by key. A value of the wrong type is a logged error and no value, never a
// crash; a number of the wrong type reads as 0 with a log line.
class FieldReader {
public:
    FieldReader();
    explicit FieldReader(std::shared_ptr<const platform::JsonObject> object);

    bool Has(std::string_view key) const { return object_->Has(key); }
    std::vector<std::string> Keys() const;
    // The raw value, or null when the key is absent.
    const platform::JsonNode* Get(std::string_view key) const { return object_->Find(key); }
    const platform::JsonList* GetList(std::string_view key) const;
    const platform::JsonObject& object() const { return *object_; }

    std::optional<std::string> GetText(std::string_view key) const { return GetField<std::string>(key); }
    std::optional<ServiceFlag> GetFlag(std::string_view key) const { return GetField<ServiceFlag>(key); }
    std::optional<ServiceValue<int>> GetInt32(std::string_view key) const {
        return GetField<ServiceValue<int>>(key);
    }
    std::optional<ServiceValue<std::int64_t>> GetInt64(std::string_view key) const {
        return GetField<ServiceValue<std::int64_t>>(key);
    }
    std::optional<ServiceValue<double>> GetDouble(std::string_view key) const {
        return GetField<ServiceValue<double>>(key);
    }

    // The value under key converted to T (texts, flags, wrappers, records, lists, dictionaries, JsonNode).
    template <class T>
    std::optional<T> GetField(std::string_view key) const;
    // A new list with each element converted; none and one info line when the key holds no list.
    template <class T>
    std::optional<std::vector<T>> GetTypedList(std::string_view key) const;

    // Converts a raw value: none for a null or absent value; a failed conversion writes two error lines
    // (the value masked when key names a secret), sets `error` and gives none.
    template <class T>
    static std::optional<T> ConvertTo(const platform::JsonNode* raw, std::string* error = nullptr,
                                      std::string_view key = {});

private:
    static void LogConvertFailed(const platform::JsonNode& raw, std::string_view key);
    static void LogMissingList(std::string_view key);

    std::shared_ptr<const platform::JsonObject> object_;
};

}  // namespace fern::services

// The template members convert through JsonValueConverter, which reads records through FieldReader.
#include "services/web/json_value_converter.h"
