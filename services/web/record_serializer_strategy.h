#pragma once

#include "platform/json/json_node.h"
#include "services/web/field_value.h"

namespace fern::services {

// Turns bag values into plain JSON values: a writer writes into a new bag, which stands in its place; flag
// and number wrappers become plain booleans and numbers.
class RecordSerializerStrategy {
public:
    // Writers nested deeper than this (a record that holds itself) are left out with one log line.
    static constexpr int maxDepth = 64;

    explicit RecordSerializerStrategy(bool withMeta) : withMeta_(withMeta) {}
    bool withMeta() const { return withMeta_; }

    platform::JsonNode ToJson(const FieldValue& value) const;
    platform::JsonNode ToJson(const FieldWriter& writer) const;
    platform::JsonNode ToJson(const FieldDictionary& entries) const;

private:
    platform::JsonNode ToJson(const FieldValue& value, int depth) const;
    platform::JsonNode ToJson(const FieldWriter& writer, int depth) const;
    platform::JsonNode ToJson(const FieldDictionary& entries, int depth) const;

    bool withMeta_;
};

}  // namespace fern::services
