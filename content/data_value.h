#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fern::content {

// One value of a data file's tree. The tree is built once by `DataFile` in one block of values, each
// container's children side by side in document order, with texts and keys viewing the file's own
// storage; so reading a record allocates nothing and the tree goes in one free. Valid while its file is.
class DataValue {
public:
    enum class Type : std::uint8_t { Null, Boolean, Integer, Unsigned, Fraction, Text, List, Object };

    Type type() const { return type_; }
    bool IsObject() const { return type_ == Type::Object; }
    bool IsList() const { return type_ == Type::List; }
    bool IsText() const { return type_ == Type::Text; }
    bool IsNumber() const {
        return type_ == Type::Integer || type_ == Type::Unsigned || type_ == Type::Fraction;
    }
    // A whole number, negative (`Integer`) or not (`Unsigned`), as the parser read it.
    bool IsWhole() const { return type_ == Type::Integer || type_ == Type::Unsigned; }

    bool Boolean() const { return payload_.boolean; }
    std::string_view Text() const {
        return IsText() ? std::string_view(payload_.text, size_) : std::string_view();
    }
    std::int64_t Integer() const { return payload_.integer; }
    std::uint64_t Unsigned() const { return payload_.whole; }
    // Any number, as a double.
    double Number() const;

    // The member's name, for a value inside an object.
    std::string_view key() const { return {key_, keySize_}; }
    // The children of a list or an object (members in document order); none for anything else.
    std::size_t size() const { return IsContainer() ? size_ : 0; }
    const DataValue* begin() const { return IsContainer() ? payload_.children : nullptr; }
    const DataValue* end() const { return begin() + size(); }
    const DataValue& operator[](std::size_t index) const { return payload_.children[index]; }
    // The first member of that name, or none.
    const DataValue* Find(std::string_view name) const;

private:
    friend class DataTreeBuilder;

    bool IsContainer() const { return type_ == Type::List || type_ == Type::Object; }

    // A file's tree holds a value for each of its numbers, texts and brackets, so a value is kept to 32
    // bytes: the boot touches every one of them.
    union Payload {
        bool boolean;
        std::int64_t integer;
        std::uint64_t whole;
        double fraction;
        const char* text;
        const DataValue* children;
        // While building: where a container's children start in the block.
        std::size_t first;
    };

    const char* key_ = nullptr;
    Payload payload_{.integer = 0};
    std::uint32_t keySize_ = 0;
    // A text's length in bytes, or a container's number of children.
    std::uint32_t size_ = 0;
    Type type_ = Type::Null;
};

}  // namespace fern::content
