#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "services/web/field_value.h"

namespace fern::services {

template <class T>
struct IsFieldList : std::false_type {};
template <class E>
struct IsFieldList<std::vector<E>> : std::true_type {};

// The string-keyed dictionary every writer writes its fields into. Put rules: no value, nothing put; a key
// put again is replaced after one log line, so the later value wins.
class FieldBag {
public:
    void Put(std::string_view key, FieldValue value);
    template <class T>
    void Put(std::string_view key, const std::optional<T>& value) {
        if (value) PutValue(key, *value);
    }

    // Plain values are stored as their wrappers.
    void PutValue(std::string_view key, FieldValue value) { Put(key, std::move(value)); }
    void PutValue(std::string_view key, bool value) { Put(key, FieldValue::Of(value)); }
    void PutValue(std::string_view key, int value) { Put(key, FieldValue::Of(value)); }
    void PutValue(std::string_view key, std::int64_t value) { Put(key, FieldValue::Of(value)); }
    void PutValue(std::string_view key, double value) { Put(key, FieldValue::Of(value)); }
    void PutValue(std::string_view key, std::string value) { Put(key, FieldValue(std::move(value))); }
    void PutValue(std::string_view key, const char* value) { Put(key, FieldValue(value)); }
    void PutValue(std::string_view key, ServiceFlag value) { Put(key, FieldValue(value)); }
    template <class N>
    void PutValue(std::string_view key, ServiceValue<N> value) {
        Put(key, FieldValue(value));
    }
    template <class T>
    void PutIfNotNull(std::string_view key, const std::optional<T>& value) {
        Put(key, value);
    }

    // The dictionary under key (a new one when missing or not a dictionary) gets innerKey = value and goes
    // back under key.
    void PutNested(std::string_view key, std::string_view innerKey, FieldValue value);
    static void PutNested(FieldDictionary& dictionary, std::string_view key, std::string_view innerKey,
                          FieldValue value);

    bool Has(std::string_view key) const { return entries_.Has(key); }
    const FieldValue* Find(std::string_view key) const { return entries_.Find(key); }
    std::size_t size() const { return entries_.size(); }
    const FieldDictionary& entries() const { return entries_; }

    // The bag's value for a field of any of the client's types.
    template <class T>
    static FieldValue ValueOf(const T& value) {
        if constexpr (std::is_same_v<T, FieldValue>) {
            return value;
        } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> ||
                             std::is_same_v<T, std::int64_t> || std::is_same_v<T, double> ||
                             std::is_same_v<T, std::string>) {
            return FieldValue::Of(value);
        } else if constexpr (std::is_base_of_v<FieldWriter, T>) {
            return FieldValue::Writer(value);
        } else if constexpr (IsFieldList<T>::value) {
            FieldList items;
            items.reserve(value.size());
            for (const auto& item : value)
                items.push_back(ValueOf(item));
            return FieldValue::List(std::move(items));
        } else {
            return FieldValue(value);
        }
    }

    // The put rules on a plain dictionary, for the dictionaries nested in a bag.
    static void Put(FieldDictionary& dictionary, std::string_view key, FieldValue value);

private:
    FieldDictionary entries_;
};

}  // namespace fern::services
