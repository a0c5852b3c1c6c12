/*
 * Takes an flock on a lock file inside a folder and keeps the descriptor open while the folder is
 * held. The descriptor and the path are set together on success and cleared together on release.
 */
#include "platform/persistence/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace fern::platform {

FolderLock::~FolderLock() {
    Release();
}

FolderLock::Outcome FolderLock::Take(const std::filesystem::path& folder, std::error_code& error) {
    Release();
    error.clear();
    const std::filesystem::path file = folder / kFileName;
    // Never through a link: the lock must be on a file of this folder.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error = std::error_code(errno, std::generic_category());
        return Outcome::Failed;
    }
    int rc = 0;
    // A signal can interrupt the call before it is decided, so EINTR tries again.
    while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        // Closing may overwrite errno, so the reason is kept first.
        const int reason = errno;
        ::close(fd);
        if (reason == EWOULDBLOCK) return Outcome::HeldElsewhere;
        error = std::error_code(reason, std::generic_category());
        return Outcome::Failed;
    }
    fd_ = fd;
    folder_ = folder;
    return Outcome::Taken;
}

void FolderLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    folder_.clear();
}

// Compares the path as spelled, so "saves" and "./saves" count as different folders.
bool FolderLock::Holds(const std::filesystem::path& folder) const {
    return fd_ >= 0 && folder_ == folder;
}

}  // namespace fern::platform
