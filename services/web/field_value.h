#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/json/json_node.h"
#include "platform/json/ordered_map.h"
#include "services/web/field_writer.h"
#include "services/web/service_flag.h"
#include "services/web/service_value.h"

namespace fern::services {

class FieldValue;
using FieldList = std::vector<FieldValue>;
using FieldDictionary = platform::OrderedMap<FieldValue>;

// A value a field bag holds: a text, a flag or number wrapper, a list, a nested dictionary, a writer (a
// record or query, written when the bag is serialised) or a raw value read from a reply.
class FieldValue {
public:
    using Storage = std::variant<std::string, ServiceFlag, ServiceValue<int>, ServiceValue<std::int64_t>,
                                 ServiceValue<double>, std::shared_ptr<const FieldList>,
                                 std::shared_ptr<const FieldDictionary>, std::shared_ptr<const FieldWriter>,
                                 platform::JsonNode>;

    explicit FieldValue(std::string text) : storage_(std::move(text)) {}
    explicit FieldValue(const char* text) : storage_(std::string(text)) {}
    explicit FieldValue(ServiceFlag flag) : storage_(flag) {}
    explicit FieldValue(ServiceValue<int> value) : storage_(value) {}
    explicit FieldValue(ServiceValue<std::int64_t> value) : storage_(value) {}
    explicit FieldValue(ServiceValue<double> value) : storage_(value) {}
    explicit FieldValue(platform::JsonNode raw) : storage_(std::move(raw)) {}
    explicit FieldValue(std::shared_ptr<const FieldWriter> writer) : storage_(std::move(writer)) {}
    template <class W>
    requires std::is_base_of_v<FieldWriter, W>
    explicit FieldValue(std::shared_ptr<W> writer)
        : storage_(std::shared_ptr<const FieldWriter>(std::move(writer))) {}

    // The plain values become wrappers, as the bag stores them.
    static FieldValue Of(bool value) { return FieldValue(ServiceFlag(value)); }
    static FieldValue Of(int value) { return FieldValue(ServiceValue<int>(value)); }
    static FieldValue Of(std::int64_t value) { return FieldValue(ServiceValue<std::int64_t>(value)); }
    static FieldValue Of(double value) { return FieldValue(ServiceValue<double>(value)); }
    static FieldValue Of(std::string text) { return FieldValue(std::move(text)); }
    static FieldValue Of(const char* text) { return FieldValue(std::string(text)); }
    static FieldValue List(FieldList items) {
        return FieldValue(std::make_shared<const FieldList>(std::move(items)));
    }
    static FieldValue Dictionary(FieldDictionary entries) {
        return FieldValue(std::make_shared<const FieldDictionary>(std::move(entries)));
    }
    // A copy of the record, written when the bag is serialised.
    template <class W>
    requires std::is_base_of_v<FieldWriter, W>
    static FieldValue Writer(W record) {
        return FieldValue(std::shared_ptr<const FieldWriter>(std::make_shared<const W>(std::move(record))));
    }

    const Storage& storage() const { return storage_; }
    template <class T>
    const T* As() const {
        return std::get_if<T>(&storage_);
    }
    const FieldDictionary* AsDictionary() const {
        auto* entries = As<std::shared_ptr<const FieldDictionary>>();
        return entries ? entries->get() : nullptr;
    }
    const FieldList* AsList() const {
        auto* items = As<std::shared_ptr<const FieldList>>();
        return items ? items->get() : nullptr;
    }
    // A raw null read from a reply counts as no value.
    bool IsNull() const {
        const auto* raw = As<platform::JsonNode>();
        return raw && raw->IsNull();
    }

private:
    explicit FieldValue(std::shared_ptr<const FieldList> items) : storage_(std::move(items)) {}
    explicit FieldValue(std::shared_ptr<const FieldDictionary> entries) : storage_(std::move(entries)) {}

    Storage storage_;
};

}  // namespace fern::services
