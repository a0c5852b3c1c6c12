#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/data_value.h"

namespace fern::content {

// One data file read with a strict JSON parser into a tree of `DataValue`s. A check that rejects a value
// says where it stands, as `FILE:LINE:COLUMN`: the place is found only then, by walking the text beside
// the tree, so a file that checks costs nothing more than its parse. Moving a file keeps its tree where it
// is; a copy would not, so there is none.
class DataFile {
public:
    // None when the text is no valid JSON; `error` then holds `FILE:LINE:COLUMN: reason`.
    static std::optional<DataFile> Parse(std::string path, std::string text, std::string& error);

    DataFile(DataFile&&) noexcept = default;
    DataFile& operator=(DataFile&&) noexcept = default;
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    const DataValue& root() const { return values_.back(); }
    const std::string& path() const { return path_; }
    // `FILE:LINE:COLUMN` of a value of this file's tree (of the file's start for any other value). Columns
    // count characters, not bytes.
    std::string Where(const DataValue& value) const;

private:
    DataFile(std::string path, std::string text);
    std::string WhereOffset(std::size_t offset) const;

    std::string path_;
    std::string text_;
    std::vector<DataValue> values_;
    std::unique_ptr<char[]> texts_;
};

}  // namespace fern::content
