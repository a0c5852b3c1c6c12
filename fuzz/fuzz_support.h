#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace fern::fuzz {

// The log lines bad input produces would drown the fuzzer's own output and slow every run.
void SilenceLog();
// A folder of this process's own; a later run removes it once the process is gone.
const std::filesystem::path& ScratchFolder();
// Writes the bytes to the file, replacing it.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
// Stops the run so the fuzzer saves the input that broke the property.
[[noreturn]] void Broken(std::string_view what);

inline std::string_view AsText(const uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fern::fuzz
