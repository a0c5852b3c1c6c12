#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace fern::content {

// One data file read with a strict JSON parser. A check that rejects a value says where it stands, as
// `FILE:LINE:COLUMN`: the place is found only then, by walking the text beside the tree, so a file that
// checks costs nothing more than its parse.
class DataFile {
public:
    // None when the text is no valid JSON; `error` then holds `FILE:LINE:COLUMN: reason`.
    static std::optional<DataFile> Parse(std::string path, std::string text, std::string& error);

    const nlohmann::json& root() const { return root_; }
    const std::string& path() const { return path_; }
    // `FILE:LINE:COLUMN` of a value of this file's tree (of the file's start for any other value). Columns
    // count characters, not bytes.
    std::string Where(const nlohmann::json& value) const;

private:
    DataFile(std::string path, std::string text, nlohmann::json root);
    std::string WhereOffset(std::size_t offset) const;

    std::string path_;
    std::string text_;
    nlohmann::json root_;
};

}  // namespace fern::content
