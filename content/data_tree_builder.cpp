/*
 * Turns parse events into one flat block in which a container's children are neighbours. New
 * values wait in pending_; when a container closes, its children move from there to values_ and
 * the container keeps their index and count. Inner containers close first, so they are complete by
 * the time their parent moves them. TakeValues, called once after a successful parse, adds the
 * root and turns the indexes into pointers.
 */
#include "content/data_tree_builder.h"

#include <cstring>
#include <utility>

namespace fern::content {

DataTreeBuilder::DataTreeBuilder(std::size_t textSize)
    // Left unset: each text is copied in before anything reads it.
    : texts_(new char[textSize + 1]), capacity_(textSize + 1) {
    // About one value in six bytes of a data file.
    values_.reserve(textSize / 6 + 1);
    pending_.reserve(64);
}

// Takes the waiting key and clears it, so list elements and the root, which have no key event, get
// an empty name. The returned reference holds only until pending_ changes size.
DataValue& DataTreeBuilder::Add(DataValue::Type type) {
    DataValue& value = pending_.emplace_back();
    value.type_ = type;
    value.key_ = key_.data();
    value.keySize_ = static_cast<std::uint32_t>(key_.size());
    key_ = {};
    return value;
}

std::string_view DataTreeBuilder::Keep(const std::string& text) {
    // The file's size bounds every text it holds; a longer one would be a parser fault, kept out.
    if (text.size() > capacity_ - used_) return {};
    char* start = texts_.get() + used_;
    std::memcpy(start, text.data(), text.size());
    used_ += text.size();
    return {start, text.size()};
}

bool DataTreeBuilder::null() {
    Add(DataValue::Type::Null);
    return true;
}

bool DataTreeBuilder::boolean(bool value) {
    Add(DataValue::Type::Boolean).payload_.boolean = value;
    return true;
}

bool DataTreeBuilder::number_integer(std::int64_t value) {
    Add(DataValue::Type::Integer).payload_.integer = value;
    return true;
}

bool DataTreeBuilder::number_unsigned(std::uint64_t value) {
    Add(DataValue::Type::Unsigned).payload_.whole = value;
    return true;
}

bool DataTreeBuilder::number_float(double value, const std::string& /*token*/) {
    Add(DataValue::Type::Fraction).payload_.fraction = value;
    return true;
}

bool DataTreeBuilder::string(std::string& value) {
    const std::string_view kept = Keep(value);
    DataValue& text = Add(DataValue::Type::Text);
    text.payload_.text = kept.data();
    text.size_ = static_cast<std::uint32_t>(kept.size());
    return true;
}

bool DataTreeBuilder::binary(nlohmann::json::binary_t& /*value*/) {
    // JSON text has no binary values.
    return false;
}

bool DataTreeBuilder::start_object(std::size_t /*elements*/) {
    return Open(DataValue::Type::Object);
}

bool DataTreeBuilder::key(std::string& value) {
    key_ = Keep(value);
    return true;
}

bool DataTreeBuilder::end_object() {
    return Close();
}

bool DataTreeBuilder::start_array(std::size_t /*elements*/) {
    return Open(DataValue::Type::List);
}

bool DataTreeBuilder::end_array() {
    return Close();
}

bool DataTreeBuilder::parse_error(std::size_t position, const std::string& /*lastToken*/,
                                  const nlohmann::detail::exception& error) {
    errorByte_ = position;
    errorMessage_ = error.what();
    return false;
}

bool DataTreeBuilder::Open(DataValue::Type type) {
    Add(type);
    // Index of the first child, one past the container itself; Close finds the container at start
    // - 1.
    opens_.push_back(static_cast<std::uint32_t>(pending_.size()));
    return true;
}

// The closed container's children move, side by side, to the block.
bool DataTreeBuilder::Close() {
    // For [1,[2,3]] the inner close has start 3: 2 and 3 go to values_, and the inner list stores
    // first 0, size 2. The outer close has start 1 and appends 1 and the inner list, so it stores
    // first 2, size 2.
    const std::uint32_t start = opens_.back();
    opens_.pop_back();
    DataValue& container = pending_[start - 1];
    container.payload_.first = values_.size();
    container.size_ = static_cast<std::uint32_t>(pending_.size() - start);
    values_.insert(values_.end(), pending_.begin() + start, pending_.end());
    pending_.resize(start);
    return true;
}

std::vector<DataValue> DataTreeBuilder::TakeValues() {
    values_.insert(values_.end(), pending_.begin(), pending_.end());
    pending_.clear();
    // Pointers are set only now because values_ may reallocate while it grows; moving the vector
    // out keeps its buffer, so they stay valid for the caller.
    for (DataValue& value : values_)
        if (value.IsContainer()) value.payload_.children = values_.data() + value.payload_.first;
    return std::move(values_);
}

}  // namespace fern::content
