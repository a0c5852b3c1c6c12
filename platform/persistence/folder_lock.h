#pragma once

#include <filesystem>

namespace fern::platform {

// One process at a time in a data folder: an advisory lock (flock) on a lock file inside it, held for as
// long as this holds it. A forked child shares its parent's lock.
class FolderLock {
public:
    enum class Outcome { Taken, HeldElsewhere, Failed };

    // The file the lock is taken on, inside the folder.
    static constexpr const char* kFileName = ".lock";

    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // Lets go of any folder held before, then takes `folder` without waiting. HeldElsewhere when another
    // process holds it; Failed (with the reason in `error`) when the lock file cannot be made or locked.
    Outcome Take(const std::filesystem::path& folder, std::error_code& error);
    void Release();
    bool Holds(const std::filesystem::path& folder) const;

private:
    int fd_ = -1;
    std::filesystem::path folder_;
};

}  // namespace fern::platform
