#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/data_value.h"

namespace fern::content {

// Builds a data file's tree from the strict parser's events (nlohmann-json's SAX interface, called by
// name): one block of values, each container's children side by side, and every text copied once into a
// single buffer. The parser keeps its own checks and messages; only the tree it would build is replaced.
class DataTreeBuilder {
public:
    // The buffer holds `textSize` bytes: no text unescapes longer than it stands in the file.
    explicit DataTreeBuilder(std::size_t textSize);

    bool null();
    bool boolean(bool value);
    bool number_integer(std::int64_t value);
    bool number_unsigned(std::uint64_t value);
    bool number_float(double value, const std::string& token);
    bool string(std::string& value);
    bool binary(nlohmann::json::binary_t& value);
    bool start_object(std::size_t elements);
    bool key(std::string& value);
    bool end_object();
    bool start_array(std::size_t elements);
    bool end_array();
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception& error);

    // After a parse that failed: the byte it stopped at (counting from one) and the parser's message.
    std::size_t errorByte() const { return errorByte_; }
    const std::string& errorMessage() const { return errorMessage_; }

    // After a parse that succeeded: the values, the root last, with each container pointing at its children.
    std::vector<DataValue> TakeValues();
    std::unique_ptr<char[]> TakeTexts() { return std::move(texts_); }

private:
    DataValue& Add(DataValue::Type type);
    std::string_view Keep(const std::string& text);
    bool Open(DataValue::Type type);
    bool Close();

    std::vector<DataValue> values_;
    // Values whose container is still open, and where each open container's children start among them.
    std::vector<DataValue> pending_;
    std::vector<std::uint32_t> opens_;
    std::unique_ptr<char[]> texts_;
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
    std::string_view key_;
    std::size_t errorByte_ = 0;
    std::string errorMessage_;
};

}  // namespace fern::content
