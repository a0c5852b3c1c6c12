/*
 * Converts field values to JSON by recursion between three private overloads, which the public
 * ones start at depth 0. A value is converted by the type it holds, lists and dictionaries convert
 * what they contain, and a writer fills a bag whose entries are then converted as a dictionary.
 * Only a writer raises the depth, which is enough to end a cycle of records.
 */
#include "services/web/record_serializer_strategy.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

#include "services/web/field_bag.h"
#include "services/web/service_keys.h"
#include "services/web/service_logger.h"

namespace fern::services {

platform::JsonNode RecordSerializerStrategy::ToJson(const FieldValue& value) const {
    return ToJson(value, 0);
}

platform::JsonNode RecordSerializerStrategy::ToJson(const FieldWriter& writer) const {
    return ToJson(writer, 0);
}

platform::JsonNode RecordSerializerStrategy::ToJson(const FieldDictionary& entries) const {
    return ToJson(entries, 0);
}

platform::JsonNode RecordSerializerStrategy::ToJson(const FieldValue& value, int depth) const {
    // The return type is spelled out because the branches return different types that must all
    // become a JsonNode.
    return std::visit(
        [&](const auto& held) -> platform::JsonNode {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::string>) {
                return platform::JsonNode(held);
            } else if constexpr (std::is_same_v<Held, ServiceFlag>) {
                return platform::JsonNode(held.Value());
            } else if constexpr (std::is_same_v<Held, ServiceValue<double>>) {
                return platform::JsonNode(held.Value());
            } else if constexpr (std::is_same_v<Held, ServiceValue<int>> ||
                                 std::is_same_v<Held, ServiceValue<std::int64_t>>) {
                // Both integer widths go through 64 bits, so the narrower one is widened and no
                // value is cut.
                return platform::JsonNode(static_cast<std::int64_t>(held.Value()));
            } else if constexpr (std::is_same_v<Held, std::shared_ptr<const FieldList>>) {
                platform::JsonList items;
                items.reserve(held->size());
                // Items keep their list's depth, since only writers count towards maxDepth.
                for (const FieldValue& item : *held)
                    items.push_back(ToJson(item, depth));
                return platform::JsonNode::List(std::move(items));
            } else if constexpr (std::is_same_v<Held, std::shared_ptr<const FieldDictionary>>) {
                return ToJson(*held, depth);
            } else if constexpr (std::is_same_v<Held, std::shared_ptr<const FieldWriter>>) {
                // A null writer becomes a default node instead of being dereferenced.
                return held ? ToJson(*held, depth) : platform::JsonNode();
            } else {
                return held;
            }
        },
        value.storage());
}

platform::JsonNode RecordSerializerStrategy::ToJson(const FieldWriter& writer, int depth) const {
    // With maxDepth at 64, writers at depths 0 to 63 are written and one at 64 is replaced by a
    // default node.
    if (depth >= maxDepth) {
        ServiceLogger::Error(ServiceKeys::WriteDepthLog);
        return platform::JsonNode();
    }
    // A new bag for each writer keeps its keys apart from those of the writer around it.
    FieldBag bag;
    writer.WriteTo(bag, withMeta_);
    return ToJson(bag.entries(), depth + 1);
}

platform::JsonNode RecordSerializerStrategy::ToJson(const FieldDictionary& entries, int depth) const {
    platform::JsonObject members;
    for (const auto& [key, value] : entries)
        members.Set(key, ToJson(value, depth));
    return platform::JsonNode::Object(std::move(members));
}

}  // namespace fern::services
