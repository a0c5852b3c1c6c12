/*
 * Chooses at compile time how a parsed JSON value becomes a given type. Convert picks a branch by
 * type and calls itself for list elements, dictionary members, wrapped numbers and shared records.
 * A record reads itself through a FieldReader, whose template members are defined at the end and
 * lead back into Convert. Because of this circle, FieldReader's header includes this one only
 * after its class is complete. Failures travel up as none with a reason, and
 * FieldReader::ConvertTo logs them.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/json/json_node.h"
#include "platform/json/ordered_map.h"
#include "services/web/field_reader.h"
#include "services/web/service_flag.h"
#include "services/web/service_value.h"

namespace fern::services {

// A type that reads itself from a reader: the records, tagged values and replies of the client.
template <class T>
concept ServiceReadable = std::default_initializable<T> && requires(T& record, const FieldReader& reader) {
    // Only that the call compiles is checked; its return type doesn't matter.
    record.ReadFrom(reader);
};

// Each trait here is false by default and true for one template, whatever its argument. The match
// is on the exact type, so a const-qualified or derived type gives false.
template <class T>
struct IsServiceValue : std::false_type {};
template <class N>
struct IsServiceValue<ServiceValue<N>> : std::true_type {};
template <class T>
struct IsSharedRecord : std::false_type {};
template <class R>
struct IsSharedRecord<std::shared_ptr<R>> : std::true_type {};
template <class T>
struct IsValueList : std::false_type {};
template <class E>
struct IsValueList<std::vector<E>> : std::true_type {};
template <class T>
struct IsValueDictionary : std::false_type {};
// Element lets Convert name the member type of the dictionary it is filling.
template <class E>
struct IsValueDictionary<platform::OrderedMap<E>> : std::true_type {
    using Element = E;
};

// Turns parsed JSON values into the client's types. A failure gives none and its reason in `error`.
struct JsonValueConverter {
    // Integers from a double go toward zero; an int64 keeps its low 32 bits. A value that is no number (or
    // a double no 64-bit integer holds) gives 0 and one log line.
    static int ToInt32(const platform::JsonNode& value);
    static std::int64_t ToInt64(const platform::JsonNode& value);
    static double ToDouble(const platform::JsonNode& value);
    static std::optional<bool> ToBool(const platform::JsonNode& value, std::string* error);
    static std::optional<std::string> ToText(const platform::JsonNode& value, std::string* error);

    template <class T>
    static std::optional<T> Convert(const platform::JsonNode& value, std::string* error);

    static std::optional<FieldReader> ObjectReader(const platform::JsonNode& value, std::string_view typeName,
                                                   std::string* error);
    static void CannotConvert(std::string_view typeName, std::string* error);
};

// The first test that holds for T selects the branch and the others are discarded, so a branch may
// use operations that other types lack. A null value has no handling of its own here; ConvertTo
// filters it out before calling.
template <class T>
std::optional<T> JsonValueConverter::Convert(const platform::JsonNode& value, std::string* error) {
    if constexpr (std::is_same_v<T, platform::JsonNode>) {
        return value;
    } else if constexpr (std::is_same_v<T, int>) {
        return ToInt32(value);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return ToInt64(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return ToDouble(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return ToBool(value, error);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ToText(value, error);
    } else if constexpr (std::is_same_v<T, ServiceFlag>) {
        std::optional<bool> flag = ToBool(value, error);
        if (!flag) return std::nullopt;
        return ServiceFlag(*flag);
    } else if constexpr (IsServiceValue<T>::value) {
        // The wrapped number type is taken from Value(). Reading *number unchecked relies on that
        // type being int, int64 or double, whose conversions give 0 rather than none.
        std::optional<decltype(T().Value())> number = Convert<decltype(T().Value())>(value, error);
        return T(*number);
    } else if constexpr (ServiceReadable<T>) {
        std::optional<FieldReader> reader = ObjectReader(value, "record", error);
        if (!reader) return std::nullopt;
        // The record starts from its defaults, and since ReadFrom's result isn't looked at, a
        // field that fails to convert doesn't fail the record.
        T record;
        record.ReadFrom(*reader);
        return record;
    } else if constexpr (IsSharedRecord<T>::value) {
        using Record = typename T::element_type;
        // Converted by value first, so nothing is allocated for the shared record when the
        // conversion fails.
        std::optional<Record> record = Convert<Record>(value, error);
        if (!record) return std::nullopt;
        return std::make_shared<Record>(std::move(*record));
    } else if constexpr (IsValueList<T>::value) {
        const platform::JsonList* list = value.AsList();
        if (!list) {
            CannotConvert("list", error);
            return std::nullopt;
        }
        T items;
        items.reserve(list->size());
        for (const platform::JsonNode& item : *list) {
            // Elements skip ConvertTo and its null check, and a single failure fails the whole
            // list, unlike in GetTypedList, which leaves out the element.
            auto converted = Convert<typename T::value_type>(item, error);
            if (!converted) return std::nullopt;
            items.push_back(std::move(*converted));
        }
        return items;
    } else if constexpr (IsValueDictionary<T>::value) {
        const platform::JsonObject* object = value.AsObject();
        if (!object) {
            CannotConvert("dictionary", error);
            return std::nullopt;
        }
        T entries;
        for (const auto& [key, member] : *object) {
            auto converted = Convert<typename IsValueDictionary<T>::Element>(member, error);
            // As with lists, one bad member discards the entries gathered so far.
            if (!converted) return std::nullopt;
            entries.Set(key, std::move(*converted));
        }
        return entries;
    } else {
        // The condition depends on T, so it fires only when this branch is really chosen for a
        // type.
        static_assert(sizeof(T) == 0, "no conversion from JSON to this type");
    }
}

// An absent key, a null and a failed conversion all give none; only the last is logged. A number
// type differs: a text under the key gives 0, while a missing key still gives none.
template <class T>
std::optional<T> FieldReader::GetField(std::string_view key) const {
    return ConvertTo<T>(Get(key), nullptr, key);
}

// Elements that are null or don't convert are left out, so the result can be shorter than the
// source and its positions may shift. For example, "a", null, "b" read as texts gives "a", "b".
template <class T>
std::optional<std::vector<T>> FieldReader::GetTypedList(std::string_view key) const {
    const platform::JsonList* list = GetList(key);
    // An empty list passes this test and gives an empty vector, not none.
    if (!list) {
        LogMissingList(key);
        return std::nullopt;
    }
    std::vector<T> items;
    items.reserve(list->size());
    for (const platform::JsonNode& item : *list) {
        std::optional<T> converted = ConvertTo<T>(&item, nullptr, key);
        if (converted) items.push_back(std::move(*converted));
    }
    return items;
}

template <class T>
std::optional<T> FieldReader::ConvertTo(const platform::JsonNode* raw, std::string* error,
                                        std::string_view key) {
    // Without this check a null read as a number would become 0 with a log line instead of no
    // value.
    if (!raw || raw->IsNull()) return std::nullopt;
    // A local reason leaves the caller's error untouched on success and lets callers pass null.
    std::string reason;
    std::optional<T> converted = JsonValueConverter::Convert<T>(*raw, &reason);
    if (!converted) {
        // The log lines carry the raw value but not the reason, which reaches only a caller that
        // passed error.
        LogConvertFailed(*raw, key);
        if (error) *error = reason;
    }
    return converted;
}

}  // namespace fern::services
