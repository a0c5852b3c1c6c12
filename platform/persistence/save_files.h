#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace fern::platform {

// One 32-bit integer per named file under the persistent data folder. Writes replace the file atomically;
// a name that would leave the folder is refused; a damaged file reads as missing.
struct SaveFiles {
    // Creates the folder when needed and removes the temporary files of writes a crash cut short.
    static void SetRoot(const std::filesystem::path& folder);
    static const std::filesystem::path& Root();

    static bool Save(std::string_view name, int value);
    static std::optional<int> Load(std::string_view name);
    // A plain file holds the name (it may still be damaged).
    static bool Exists(std::string_view name);
    // Nothing at all holds the name: no file, link, pipe or folder.
    static bool Missing(std::string_view name);
};

}  // namespace fern::platform
