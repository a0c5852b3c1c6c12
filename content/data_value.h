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

    bool Boolean() const { return scalar_.boolean; }
    std::string_view Text() const { return text_; }
    std::int64_t Integer() const { return scalar_.integer; }
    std::uint64_t Unsigned() const { return scalar_.whole; }
    // Any number, as a double.
    double Number() const;

    // The member's name, for a value inside an object.
    std::string_view key() const { return key_; }
    // The children of a list or an object (members in document order); none for anything else.
    std::size_t size() const { return count_; }
    const DataValue* begin() const { return children_; }
    const DataValue* end() const { return children_ + count_; }
    const DataValue& operator[](std::size_t index) const { return children_[index]; }
    // The first member of that name, or none.
    const DataValue* Find(std::string_view name) const;

private:
    friend class DataTreeBuilder;

    union Scalar {
        bool boolean;
        std::int64_t integer;
        std::uint64_t whole;
        double fraction;
    };

    Type type_ = Type::Null;
    Scalar scalar_{.integer = 0};
    std::string_view text_;
    std::string_view key_;
    const DataValue* children_ = nullptr;
    // While building: where the children start in the block.
    std::uint32_t first_ = 0;
    std::uint32_t count_ = 0;
};

}  // namespace fern::content
