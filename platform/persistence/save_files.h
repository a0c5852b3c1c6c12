#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace fern::platform {

// One 32-bit integer per named file under the persistent data folder. Writes replace the file atomically;
// a name that would leave the folder is refused; a damaged file reads as missing.
//
// Writes go to disk on a writer thread, so a frame never waits for the disk; reads see a saved value at
// once. A write that fails is logged at the next call here (or at Flush) and its value is dropped: the file
// keeps its old value. A process killed outright loses only the writes still in flight.
struct SaveFiles {
    // Finishes the writes to the old folder, creates the new one when needed and removes the temporary files
    // of writes a crash cut short.
    static void SetRoot(const std::filesystem::path& folder);
    static const std::filesystem::path& Root();

    // False, with a log line, for a name that would leave the folder; otherwise the value is queued (a later
    // save of the same name replaces it) and reads return it from now on.
    static bool Save(std::string_view name, int value);
    // Waits until every write queued so far is on disk; false when a write failed since the last Flush.
    static bool Flush();
    static std::optional<int> Load(std::string_view name);
    // A plain file holds the name (it may still be damaged), or a value is queued for it.
    static bool Exists(std::string_view name);
    // Nothing at all holds the name: no file, link, pipe or folder, and no value queued.
    static bool Missing(std::string_view name);
};

}  // namespace fern::platform
