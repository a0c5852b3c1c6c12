#include "platform/persistence/save_writer.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <system_error>
#include <thread>
#include <utility>

namespace fern::platform {

namespace {

std::string ErrnoText(int error) {
    return std::generic_category().message(error);
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the renames themselves survive a power cut.
bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

void JoinPath(std::string& out, const std::string& folder, std::string_view file) {
    out.assign(folder);
    out += '/';
    out.append(file);
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "a device";
}

// Renames `from` to `to` only if nothing holds `to`, in one step (by a hard link where the file system
// cannot rename that way); false with errno set (EEXIST when the name is held), `from` left, otherwise.
bool PlaceIfFree(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

std::string RefusalText(std::string_view name, const std::string& folder, std::string_view reason) {
    return "Could not save '" + std::string(name) + "' in '" + folder + "': " + std::string(reason) +
           "; it keeps its old value";
}

bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

std::size_t SaveWriter::TextInto(char* out, int value) {
    const auto result = std::to_chars(out, out + kMaxFileSize - 1, value);
    *result.ptr = '\n';
    return static_cast<std::size_t>(result.ptr - out) + 1;
}

std::string SaveWriter::Text(int value) {
    std::array<char, kMaxFileSize> text{};
    return std::string(text.data(), TextInto(text.data(), value));
}

SaveWriter::SaveWriter() {
    static std::once_flag registered;
    std::call_once(registered, [] { ::pthread_atfork(&BeforeFork, &AfterForkInParent, &AfterForkInChild); });
    Watched() = this;
}

SaveWriter::~SaveWriter() {
    Stop();
    Watched() = nullptr;
}

SaveWriter*& SaveWriter::Watched() {
    static SaveWriter* writer = nullptr;
    return writer;
}

// No batch is half taken or half finished when the process is copied.
void SaveWriter::BeforeFork() {
    if (SaveWriter* writer = Watched()) writer->mutex_.lock();
}

void SaveWriter::AfterForkInParent() {
    if (SaveWriter* writer = Watched()) writer->mutex_.unlock();
}

// The child has no sync thread. The files waiting for a sync stay waiting (the child holds copies of their
// descriptors), and its next write or Flush starts a thread of its own to sync them.
void SaveWriter::AfterForkInChild() {
    SaveWriter* writer = Watched();
    if (!writer) return;
    writer->running_ = false;
    writer->stopping_ = false;
    writer->thread_ = {};
    // The parent's thread goes on making these; the child's makes them again, ahead of its own.
    writer->later_.insert(writer->later_.begin(), writer->making_.begin(), writer->making_.end());
    writer->making_.clear();
    writer->mutex_.unlock();
}

void SaveWriter::SetFolder(std::string_view folder) {
    Drain();
    folder_.assign(folder);
    written_.clear();
    const std::lock_guard lock(mutex_);
    syncFolder_.assign(folder);
    failures_ = 0;
}

bool SaveWriter::Write(std::string_view name, int value) {
    SettleLater(name);
    bool unchanged = false;
    if (!CheckTarget(name, value, unchanged)) return false;
    if (unchanged) return true;
    int fd = -1;
    if (!WriteTemporary(name, value, fd)) return false;
    // The old file stays whole until the new text replaces it in one step.
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary_.c_str());
        ::close(fd);
        return Refuse(name, ErrnoText(error));
    }
    Remember(name, value, fd);
    Hand(name, fd);
    return true;
}

bool SaveWriter::CreateLater(std::string_view name, int value) {
    {
        const std::lock_guard lock(mutex_);
        const auto named = [name](const Later& later) { return later.name == name; };
        // The first value asked for is the one made, as if the file had been made at once.
        if (std::any_of(later_.begin(), later_.end(), named) ||
            std::any_of(making_.begin(), making_.end(), named))
            return false;
        later_.push_back(Later{std::string(name), value});
        ++queued_;
    }
    Wake();
    return true;
}

std::optional<int> SaveWriter::Pending(std::string_view name) const {
    const auto named = [name](const Later& later) { return later.name == name; };
    const std::lock_guard lock(mutex_);
    if (const auto it = std::find_if(later_.begin(), later_.end(), named); it != later_.end())
        return it->value;
    if (const auto it = std::find_if(making_.rbegin(), making_.rend(), named); it != making_.rend())
        return it->value;
    return std::nullopt;
}

void SaveWriter::SettleLater(std::string_view name) {
    const auto named = [name](const Later& later) { return later.name == name; };
    std::uint64_t upTo = 0;
    {
        const std::lock_guard lock(mutex_);
        std::erase_if(later_, named);
        if (std::any_of(making_.begin(), making_.end(), named)) upTo = makingUpTo_;
    }
    for (std::uint64_t done = done_.load(std::memory_order_acquire); done < upTo;
         done = done_.load(std::memory_order_acquire))
        done_.wait(done, std::memory_order_acquire);
}

bool SaveWriter::Refuse(std::string_view name, std::string_view reason) {
    {
        const std::lock_guard lock(mutex_);
        ++failures_;
    }
    Log::Error(RefusalText(name, folder_, reason));
    return false;
}

// A rename would replace a link, a pipe or a device that holds the name, and cannot replace a folder: none
// of them is a save file this game made.
bool SaveWriter::CheckTarget(std::string_view name, int value, bool& unchanged) {
    JoinPath(target_, folder_, name);
    struct stat info {};
    if (::lstat(target_.c_str(), &info) != 0) {
        if (errno == ENOENT) return true;
        return Refuse(name, ErrnoText(errno));
    }
    if (!S_ISREG(info.st_mode)) return Refuse(name, std::string(KindOf(info.st_mode)) + " holds its name");
    const Written* written = FindWritten(name);
    unchanged = written && written->value == value && written->device == info.st_dev &&
                written->inode == info.st_ino && written->size == info.st_size &&
                SameTime(written->changed, info.st_ctim) && SameTime(written->modified, info.st_mtim);
    return true;
}

bool SaveWriter::WriteTemporary(std::string_view name, int value, int& fd) {
    std::string reason;
    fd = MakeTemporary(temporary_, folder_, name, value, reason);
    return fd >= 0 || Refuse(name, reason);
}

int SaveWriter::MakeTemporary(std::string& path, const std::string& folder, std::string_view name, int value,
                              std::string& reason) {
    JoinPath(path, folder, ".");
    path.append(name);
    path += kTemporaryMarker;
    path.append(kTemporaryRandomPart, 'X');
    const int fd = ::mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0) {
        reason = "cannot create a temporary file: " + ErrnoText(errno);
        return -1;
    }
    std::array<char, kMaxFileSize> text{};
    if (WriteAll(fd, std::string_view(text.data(), TextInto(text.data(), value)))) return fd;
    reason = ErrnoText(errno);
    ::unlink(path.c_str());
    ::close(fd);
    return -1;
}

// The rename changed the file's status time: it is read from the file as it now stands.
void SaveWriter::Remember(std::string_view name, int value, int fd) {
    Written* written = FindWritten(name);
    if (!written) written = &written_.emplace_back(Written{std::string(name)});
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        written->inode = 0;
        written->device = 0;
        return;
    }
    written->value = value;
    written->device = info.st_dev;
    written->inode = info.st_ino;
    written->size = info.st_size;
    written->changed = info.st_ctim;
    written->modified = info.st_mtim;
}

SaveWriter::Written* SaveWriter::FindWritten(std::string_view name) {
    for (Written& written : written_)
        if (written.name == name) return &written;
    return nullptr;
}

void SaveWriter::Hand(std::string_view name, int fd) {
    {
        const std::lock_guard lock(mutex_);
        auto it = std::find_if(unsynced_.begin(), unsynced_.end(),
                               [name](const Unsynced& unsynced) { return unsynced.name == name; });
        if (it == unsynced_.end()) {
            unsynced_.push_back(Unsynced{std::string(name), fd});
        } else {
            // The older file is no longer under the name: syncing it would keep nothing.
            superseded_.push_back(it->fd);
            it->fd = fd;
        }
        ++queued_;
    }
    Wake();
}

bool SaveWriter::Flush() {
    Drain();
    EmitReports();
    const std::lock_guard lock(mutex_);
    return !std::exchange(failed_, false);
}

int SaveWriter::Failures() const {
    const std::lock_guard lock(mutex_);
    return failures_;
}

void SaveWriter::Drain() {
    std::uint64_t upTo = 0;
    {
        const std::lock_guard lock(mutex_);
        upTo = queued_;
    }
    // In a forked child this starts the thread that syncs what the parent had written.
    if (done_.load(std::memory_order_acquire) < upTo) {
        urgent_.store(true, std::memory_order_release);
        Wake();
    }
    for (std::uint64_t done = done_.load(std::memory_order_acquire); done < upTo;
         done = done_.load(std::memory_order_acquire))
        done_.wait(done, std::memory_order_acquire);
}

void SaveWriter::Stop() {
    {
        const std::lock_guard lock(mutex_);
        if (!running_) return;
        stopping_ = true;
    }
    requests_.fetch_add(1, std::memory_order_release);
    requests_.notify_one();
    ::pthread_join(thread_, nullptr);
    const std::lock_guard lock(mutex_);
    running_ = false;
    stopping_ = false;
}

void SaveWriter::EmitReports() {
    if (!hasReports_.load(std::memory_order_acquire)) return;
    std::vector<Report> reports;
    {
        const std::lock_guard lock(mutex_);
        reports.swap(reports_);
        hasReports_.store(false, std::memory_order_relaxed);
    }
    // Outside the lock: a sink may do anything, even save.
    for (const Report& report : reports)
        Log::Write(report.level, report.text);
}

void SaveWriter::Wake() {
    bool running = false;
    {
        const std::lock_guard lock(mutex_);
        running = running_ || StartThreadLocked();
    }
    if (running) {
        requests_.fetch_add(1, std::memory_order_release);
        requests_.notify_one();
        return;
    }
    // No thread could be started: the sync is not skipped, it only waits on the caller.
    while (SyncPending()) {
    }
}

bool SaveWriter::StartThreadLocked() {
    const int error = ::pthread_create(&thread_, nullptr, &ThreadMain, this);
    running_ = error == 0;
    if (!running_ && !noThreadReported_) {
        noThreadReported_ = true;
        AddReportLocked(LogLevel::Warning, "Could not start the save sync thread (" + ErrnoText(error) +
                                               "); saves are synced on the game's thread");
    }
    return running_;
}

void* SaveWriter::ThreadMain(void* writer) {
    static_cast<SaveWriter*>(writer)->Run();
    return nullptr;
}

void SaveWriter::Run() {
    for (;;) {
        const std::uint32_t seen = requests_.load(std::memory_order_acquire);
        Gather();
        if (SyncPending()) continue;
        {
            const std::lock_guard lock(mutex_);
            if (stopping_) return;
        }
        requests_.wait(seen, std::memory_order_acquire);
    }
}

void SaveWriter::Gather() {
    {
        const std::lock_guard lock(mutex_);
        if (unsynced_.empty() || stopping_) return;
    }
    for (int slept = 0; slept < kGatherMilliseconds && !urgent_.load(std::memory_order_acquire); ++slept)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

bool SaveWriter::SyncPending() {
    {
        const std::lock_guard lock(mutex_);
        if (unsynced_.empty() && superseded_.empty() && later_.empty()) return false;
        urgent_.store(false, std::memory_order_relaxed);
        batch_.swap(unsynced_);
        closing_.swap(superseded_);
        making_.swap(later_);
        batchFolder_.assign(syncFolder_);
        batchUpTo_ = queued_;
        makingUpTo_ = batchUpTo_;
    }
    CreateLaterBatch();
    SyncBatch();
    done_.store(batchUpTo_, std::memory_order_release);
    done_.notify_all();
    // After the waiters are released: the last close of a replaced file frees it, work no flush waits for.
    for (const int fd : closing_)
        ::close(fd);
    closing_.clear();
    return true;
}

// Only the thread that syncs changes making_, and only under the lock; reading it here needs none.
void SaveWriter::CreateLaterBatch() {
    for (const Later& later : making_)
        Create(later);
    const std::lock_guard lock(mutex_);
    making_.clear();
}

// Whole, as Write makes a file, but put in place only where nothing holds the name: the game's thread may
// have been told the name was free before another process took it.
void SaveWriter::Create(const Later& later) {
    const auto fail = [&](std::string_view reason) {
        const std::lock_guard lock(mutex_);
        ++failures_;
        AddReportLocked(LogLevel::Error, RefusalText(later.name, batchFolder_, reason));
    };
    std::string temporary;
    std::string reason;
    const int fd = MakeTemporary(temporary, batchFolder_, later.name, later.value, reason);
    if (fd < 0) return fail(reason);
    ::close(fd);
    std::string target;
    JoinPath(target, batchFolder_, later.name);
    if (PlaceIfFree(temporary, target)) return;
    const int error = errno;
    ::unlink(temporary.c_str());
    // Something took the name meanwhile: what holds it is left as it is.
    if (error != EEXIST) fail(ErrnoText(error));
}

void SaveWriter::SyncBatch() {
    bool anySynced = false;
    for (const Unsynced& file : batch_) {
        const bool synced = ::fsync(file.fd) == 0;
        const int error = errno;
        ::close(file.fd);
        anySynced = anySynced || synced;
        if (synced) continue;
        const std::lock_guard lock(mutex_);
        failed_ = true;
        ++failures_;
        AddReportLocked(LogLevel::Error,
                        "Saved '" + file.name + "', but it could not be synced to the disk (" +
                            ErrnoText(error) + "); a power cut could bring back its old value");
    }
    const bool folderSynced = !anySynced || SyncFolder(batchFolder_);
    const std::string reason = folderSynced ? std::string() : ErrnoText(errno);
    if (!folderSynced) {
        for (const Unsynced& file : batch_)
            AddReport(LogLevel::Warning, "Saved '" + file.name +
                                             "', but the save folder could not be synced (" + reason +
                                             "); a power cut could still bring back the old value");
    }
    batch_.clear();
}

void SaveWriter::AddReport(LogLevel level, std::string text) {
    const std::lock_guard lock(mutex_);
    AddReportLocked(level, std::move(text));
}

void SaveWriter::AddReportLocked(LogLevel level, std::string text) {
    reports_.push_back(Report{level, std::move(text)});
    hasReports_.store(true, std::memory_order_release);
}

}  // namespace fern::platform
