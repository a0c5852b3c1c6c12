#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/text/decimal.h"

namespace fern::libs {

class JsonValue;

// A JSON object: text keys in the order they were first added, a later value of a key replacing the earlier.
class JsonDictionary {
public:
    using Entry = std::pair<std::u16string, JsonValue>;

    // Adds the key at the end, or replaces its value where it already is.
    void Set(std::u16string key, JsonValue value);
    const JsonValue* Find(std::u16string_view key) const;
    std::size_t Count() const;
    const std::vector<Entry>& Entries() const { return entries_; }
    bool operator==(const JsonDictionary& other) const;

private:
    // Small objects are searched in place; an index pays off only past a handful of keys.
    static constexpr std::size_t kIndexFrom = 8;

    std::vector<Entry> entries_;
    std::map<std::u16string, std::size_t, std::less<>> index_;
};

// The dynamic values the JSON codec reads and writes. Reading gives absent, bool, 64-bit integer, double,
// text, list and dictionary; writing also takes floats, decimals, unsigned integers, single characters and
// other objects by their text form.
class JsonValue {
public:
    enum class Kind {
        Absent,
        Bool,
        Integer,
        Unsigned,
        Float,
        Double,
        Decimal,
        Text,
        Character,
        List,
        Dictionary,
        Other
    };
    using List = std::vector<JsonValue>;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : value_(value) {}
    template <std::signed_integral T>
    requires(!std::same_as<T, bool>) JsonValue(T value) : value_(static_cast<int64_t>(value)) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char16_t>) JsonValue(T value)
        : value_(static_cast<uint64_t>(value)) {}
    JsonValue(float value) : value_(value) {}
    JsonValue(double value) : value_(value) {}
    JsonValue(platform::Decimal value) : value_(value) {}
    JsonValue(std::u16string text) : value_(std::move(text)) {}
    JsonValue(const char16_t* text) : value_(std::u16string(text)) {}
    JsonValue(char16_t character) : value_(character) {}
    JsonValue(List list) : value_(std::move(list)) {}
    JsonValue(JsonDictionary dictionary) : value_(std::move(dictionary)) {}

    // Any other object, written as a string of its text form.
    static JsonValue Other(std::u16string textForm);
    // A map of any key type with a text form (texts, integers): the keys are written as their text.
    template <class Map>
    static JsonValue FromMap(const Map& map);

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool IsAbsent() const { return kind() == Kind::Absent; }

    // The value when it is of that kind, else none.
    const bool* AsBool() const { return std::get_if<bool>(&value_); }
    const int64_t* AsInteger() const { return std::get_if<int64_t>(&value_); }
    const uint64_t* AsUnsigned() const { return std::get_if<uint64_t>(&value_); }
    const float* AsFloat() const { return std::get_if<float>(&value_); }
    const double* AsDouble() const { return std::get_if<double>(&value_); }
    const platform::Decimal* AsDecimal() const { return std::get_if<platform::Decimal>(&value_); }
    const std::u16string* AsText() const { return std::get_if<std::u16string>(&value_); }
    const char16_t* AsCharacter() const { return std::get_if<char16_t>(&value_); }
    const List* AsList() const { return std::get_if<List>(&value_); }
    List* AsList() { return std::get_if<List>(&value_); }
    const JsonDictionary* AsDictionary() const { return std::get_if<JsonDictionary>(&value_); }
    JsonDictionary* AsDictionary() { return std::get_if<JsonDictionary>(&value_); }
    const std::u16string* AsOther() const;

    bool operator==(const JsonValue& other) const { return value_ == other.value_; }

private:
    struct OtherText {
        std::u16string text;
        bool operator==(const OtherText&) const = default;
    };

    template <class Key>
    static std::u16string KeyText(const Key& key);

    // Alternatives in the order of Kind.
    std::variant<std::monostate, bool, int64_t, uint64_t, float, double, platform::Decimal, std::u16string,
                 char16_t, List, JsonDictionary, OtherText>
        value_;
};

template <class Key>
std::u16string JsonValue::KeyText(const Key& key) {
    if constexpr (std::is_convertible_v<const Key&, std::u16string_view>) {
        return std::u16string(std::u16string_view(key));
    } else {
        const std::string digits = std::to_string(key);
        return std::u16string(digits.begin(), digits.end());
    }
}

template <class Map>
JsonValue JsonValue::FromMap(const Map& map) {
    JsonDictionary dictionary;
    for (const auto& [key, value] : map)
        dictionary.Set(KeyText(key), JsonValue(value));
    return JsonValue(std::move(dictionary));
}

}  // namespace fern::libs
