#include "content/data_file.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "content/data_tree_builder.h"

namespace fern::content {

namespace {

// Walks a text that the strict parser has accepted, beside the tree it made, to the offset of one value.
class DataPlaceFinder {
public:
    DataPlaceFinder(std::string_view text, const DataValue* target) : text_(text), target_(target) {}

    std::optional<std::size_t> Find(const DataValue& root) {
        Value(root);
        return found_;
    }

private:
    void SkipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' ||
                                      text_[at_] == '\r' || text_[at_] == ','))
            ++at_;
    }

    // Past a string token.
    void String() {
        ++at_;
        while (at_ < text_.size() && text_[at_] != '"') {
            if (text_[at_] == '\\') ++at_;
            ++at_;
        }
        ++at_;
    }

    void Scalar() {
        while (at_ < text_.size() && text_[at_] != ',' && text_[at_] != '}' && text_[at_] != ']' &&
               text_[at_] != ' ' && text_[at_] != '\n' && text_[at_] != '\r' && text_[at_] != '\t')
            ++at_;
    }

    // Members and entries stand in the tree in the order of the text.
    void Value(const DataValue& node) {
        SkipSpace();
        if (found_) return;
        if (&node == target_) {
            found_ = at_;
            return;
        }
        if (node.IsObject()) {
            ++at_;
            for (const DataValue& member : node) {
                SkipSpace();
                String();
                SkipSpace();
                ++at_;  // the colon
                Value(member);
                if (found_) return;
            }
            SkipSpace();
            ++at_;
        } else if (node.IsList()) {
            ++at_;
            for (const DataValue& entry : node) {
                Value(entry);
                if (found_) return;
            }
            SkipSpace();
            ++at_;
        } else if (node.IsText()) {
            String();
        } else {
            Scalar();
        }
    }

    std::string_view text_;
    const DataValue* target_;
    std::size_t at_ = 0;
    std::optional<std::size_t> found_;
};

// nlohmann's message reads "[json.exception.parse_error.101] parse error at line 1, column 2: reason".
std::string ParseReason(std::string_view what) {
    const std::size_t column = what.find("column ");
    const std::size_t colon = what.find(": ", column == std::string_view::npos ? 0 : column);
    return std::string(colon == std::string_view::npos ? what : what.substr(colon + 2));
}

// A byte of a data file's text as the strict parser walks it. A type of this file's own gives the parser's
// code for data files internal linkage: the compiler inlines its per-byte steps into the scanning loops,
// and no other user of the library (whose copy the linker might pick) shares it.
struct DataByte {
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at = nullptr;

    reference operator*() const { return *at; }
    DataByte& operator++() {
        ++at;
        return *this;
    }
    DataByte operator++(int) {
        DataByte before = *this;
        ++at;
        return before;
    }
    bool operator==(const DataByte& other) const { return at == other.at; }
};

}  // namespace

DataFile::DataFile(std::string path, std::string text) : path_(std::move(path)), text_(std::move(text)) {}

std::optional<DataFile> DataFile::Parse(std::string path, std::string text, std::string& error) {
    DataFile file(std::move(path), std::move(text));
    DataTreeBuilder builder(file.text_.size());
    const char* begin = file.text_.data();
    if (!nlohmann::json::sax_parse(DataByte{begin}, DataByte{begin + file.text_.size()}, &builder)) {
        // The byte the parser stopped at counts from one.
        const std::size_t byte = builder.errorByte();
        error = file.WhereOffset(byte == 0 ? 0 : byte - 1) + ": " + ParseReason(builder.errorMessage());
        return std::nullopt;
    }
    file.values_ = builder.TakeValues();
    file.texts_ = builder.TakeTexts();
    return file;
}

std::string DataFile::Where(const DataValue& value) const {
    return WhereOffset(DataPlaceFinder(text_, &value).Find(root()).value_or(0));
}

std::string DataFile::WhereOffset(std::size_t offset) const {
    int line = 1;
    int column = 1;
    for (std::size_t i = 0; i < offset && i < text_.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text_[i]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if ((byte & 0xC0u) != 0x80u) {
            ++column;
        }
    }
    return path_ + ":" + std::to_string(line) + ":" + std::to_string(column);
}

}  // namespace fern::content
