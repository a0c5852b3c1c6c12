/*
 * Reads and writes whole files through streams in binary mode, so line endings and zero bytes pass
 * unchanged and the stored length matches the text's length.
 */
#include "tests/support/file_bytes.h"

#include <fstream>
#include <iterator>

namespace fern::test {

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fern::test
