#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace fern::test {

// The whole file as bytes; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& file);
// Replaces the file with exactly these bytes.
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

}  // namespace fern::test
