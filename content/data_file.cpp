#include "content/data_file.h"

#include <string_view>
#include <utility>

namespace fern::content {

using nlohmann::json;

namespace {

// Walks a text that the strict parser has accepted, beside the tree it made, to the offset of one node.
class DataPlaceFinder {
public:
    DataPlaceFinder(std::string_view text, const json* target) : text_(text), target_(target) {}

    std::optional<std::size_t> Find(const json& root) {
        Value(root);
        return found_;
    }

private:
    void SkipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' ||
                                      text_[at_] == '\r' || text_[at_] == ','))
            ++at_;
    }

    // Past a string token; its text, unescaped by the parser when it holds escapes.
    std::string String() {
        const std::size_t start = at_++;
        bool escaped = false;
        while (at_ < text_.size() && text_[at_] != '"') {
            if (text_[at_] == '\\') {
                escaped = true;
                ++at_;
            }
            ++at_;
        }
        ++at_;
        const std::string_view token = text_.substr(start, at_ - start);
        if (!escaped) return std::string(token.substr(1, token.size() - 2));
        return json::parse(token).get<std::string>();
    }

    void Scalar() {
        while (at_ < text_.size() && text_[at_] != ',' && text_[at_] != '}' && text_[at_] != ']' &&
               text_[at_] != ' ' && text_[at_] != '\n' && text_[at_] != '\r' && text_[at_] != '\t')
            ++at_;
    }

    void Value(const json& node) {
        SkipSpace();
        if (found_) return;
        if (&node == target_) {
            found_ = at_;
            return;
        }
        if (node.is_object()) {
            ++at_;
            for (SkipSpace(); !found_ && text_[at_] != '}'; SkipSpace()) {
                const std::string key = String();
                SkipSpace();
                ++at_;  // the colon
                Value(node.at(key));
            }
            ++at_;
        } else if (node.is_array()) {
            ++at_;
            std::size_t index = 0;
            for (SkipSpace(); !found_ && text_[at_] != ']'; SkipSpace())
                Value(node.at(index++));
            ++at_;
        } else if (node.is_string()) {
            String();
        } else {
            Scalar();
        }
    }

    std::string_view text_;
    const json* target_;
    std::size_t at_ = 0;
    std::optional<std::size_t> found_;
};

// nlohmann's message reads "[json.exception.parse_error.101] parse error at line 1, column 2: reason".
std::string ParseReason(const json::parse_error& error) {
    std::string_view what = error.what();
    const std::size_t column = what.find("column ");
    const std::size_t colon = what.find(": ", column == std::string_view::npos ? 0 : column);
    return std::string(colon == std::string_view::npos ? what : what.substr(colon + 2));
}

}  // namespace

DataFile::DataFile(std::string path, std::string text, json root)
    : path_(std::move(path)), text_(std::move(text)), root_(std::move(root)) {}

std::optional<DataFile> DataFile::Parse(std::string path, std::string text, std::string& error) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& failure) {
        const DataFile empty(std::move(path), std::move(text), json());
        // The byte the parser stopped at counts from one.
        error = empty.WhereOffset(failure.byte == 0 ? 0 : failure.byte - 1) + ": " + ParseReason(failure);
        return std::nullopt;
    }
    return DataFile(std::move(path), std::move(text), std::move(root));
}

std::string DataFile::Where(const json& value) const {
    return WhereOffset(DataPlaceFinder(text_, &value).Find(root_).value_or(0));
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
