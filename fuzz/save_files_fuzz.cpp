// Save files as found on the device: any bytes in the file, any name asked for. A read gives a value only
// for the exact text a save writes, and a name that would leave the save folder is refused.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/persistence/save_files.h"

namespace {

constexpr std::string_view kFileName = "slot";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fern::fuzz::SilenceLog();
    fern::platform::SaveFiles::SetRoot(fern::fuzz::ScratchFolder() / "saves");
    return 0;
}

// The first byte splits the input into a name to ask for and the file's bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using fern::platform::SaveFiles;
    const std::string_view input = fern::fuzz::AsText(data, size);
    const std::size_t nameLength = input.empty() ? 0 : std::min<std::size_t>(input.size() - 1, data[0] % 32);
    const std::string_view name = input.substr(input.empty() ? 0 : 1, nameLength);
    const std::string_view bytes = input.substr(std::min(input.size(), nameLength + 1));

    std::filesystem::create_directories(SaveFiles::Root());
    fern::fuzz::WriteFile(SaveFiles::Root() / std::string(kFileName), bytes);
    if (const auto value = SaveFiles::Load(kFileName)) {
        if (std::to_string(*value) + "\n" != bytes) fern::fuzz::Broken("a damaged file read as a value");
    }
    if (!SaveFiles::Exists(kFileName)) fern::fuzz::Broken("a file that is there is missing");
    SaveFiles::Load(name);
    SaveFiles::Exists(name);
    return 0;
}
