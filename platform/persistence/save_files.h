#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace fern::platform {

// One 32-bit integer per named file under the persistent data folder. A save replaces the file atomically
// on the caller's thread before it returns, so a process killed at any moment after it keeps the value; only
// the wait for the disk (the syncs) is left to a thread of its own, so a power cut can lose the last few
// milliseconds of saves. A name that would leave the folder is refused; a damaged file reads as missing;
// reads go to the file, but for a file still to be made (CreateIfMissing).
struct SaveFiles {
    enum class ReadStatus { Loaded, Missing, Damaged, Unreadable };
    struct Reading {
        ReadStatus status = ReadStatus::Missing;
        int value = 0;
    };

    // Finishes the syncs of the old folder, creates the new one when needed and takes its lock (one process
    // at a time); under the lock only, removes the temporary files of writes a crash cut short. False, with
    // a log line, when another process holds the folder: its files are left alone.
    static bool SetRoot(const std::filesystem::path& folder);
    static const std::filesystem::path& Root();

    // True once the new text is in the file. False, with one log line naming the file and the reason, for a
    // name that would leave the folder, a name held by a folder, pipe or link, or a write or rename that
    // fails; the file then keeps its old value.
    static bool Save(std::string_view name, int value);
    // Makes the file of `name` holding the value when nothing holds the name (true), for a value whose loss
    // costs nothing (such as the one a missing file is read as anyway): made whole, as a save makes it, but
    // by the sync thread and never synced, so a first boot's files cost the game's thread nothing. Reads
    // give the value at once, a save of the name replaces it, a failure is logged at a later call, and what
    // takes the name before it is made is left as it is. False, and nothing made, when anything holds the
    // name or the name would leave the folder.
    static bool CreateIfMissing(std::string_view name, int value);
    // Waits until every save so far is synced to the disk; false when a sync failed since the last Flush.
    static bool Flush();
    // Saves, syncs and reads that failed since the folder was set (a missing or damaged file is no failure).
    static int Failures();
    static std::optional<int> Load(std::string_view name);
    // As Load, telling a missing file from a damaged one and from one that cannot be read (logged), such as
    // a file the process may not open.
    static Reading Read(std::string_view name);
    // A plain file holds the name (it may still be damaged).
    static bool Exists(std::string_view name);
    // Nothing at all holds the name: no file, link, pipe or folder.
    static bool Missing(std::string_view name);
};

}  // namespace fern::platform
