#include "platform/persistence/save_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <system_error>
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

// No write is half taken or half finished when the process is copied.
void SaveWriter::BeforeFork() {
    if (SaveWriter* writer = Watched()) writer->mutex_.lock();
}

void SaveWriter::AfterForkInParent() {
    if (SaveWriter* writer = Watched()) writer->mutex_.unlock();
}

// The child has no writer thread. Its queued values stay queued, so it reads back what it saved, and its
// next Queue or Flush starts a thread of its own to write them.
void SaveWriter::AfterForkInChild() {
    SaveWriter* writer = Watched();
    if (!writer) return;
    writer->running_ = false;
    writer->stopping_ = false;
    writer->thread_ = {};
    writer->mutex_.unlock();
}

void SaveWriter::SetFolder(std::string_view folder) {
    Drain();
    const std::lock_guard lock(mutex_);
    folder_.assign(folder);
    slots_.clear();
}

void SaveWriter::Queue(std::string_view name, int value) {
    {
        const std::lock_guard lock(mutex_);
        Slot* slot = FindLocked(name);
        if (!slot) slot = &slots_.emplace_back(Slot{std::string(name)});
        slot->value = value;
        slot->pending = true;
        slot->generation = ++queued_;
    }
    Wake();
}

const SaveWriter::Slot* SaveWriter::FindLocked(std::string_view name) const {
    for (const Slot& slot : slots_)
        if (slot.name == name) return &slot;
    return nullptr;
}

SaveWriter::Slot* SaveWriter::FindLocked(std::string_view name) {
    return const_cast<Slot*>(std::as_const(*this).FindLocked(name));
}

std::optional<int> SaveWriter::Pending(std::string_view name) const {
    const std::lock_guard lock(mutex_);
    if (const Slot* slot = FindLocked(name); slot && slot->pending) return slot->value;
    return std::nullopt;
}

bool SaveWriter::Flush() {
    Drain();
    EmitReports();
    const std::lock_guard lock(mutex_);
    return !std::exchange(failed_, false);
}

void SaveWriter::Drain() {
    std::uint64_t upTo = 0;
    bool pending = false;
    {
        const std::lock_guard lock(mutex_);
        upTo = queued_;
        pending = std::any_of(slots_.begin(), slots_.end(), [](const Slot& s) { return s.pending; });
    }
    // In a forked child this starts the thread that writes what the parent had queued.
    if (pending) Wake();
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
    // No thread could be started: the write is not lost, it is only slower.
    while (WritePending()) {
    }
}

bool SaveWriter::StartThreadLocked() {
    const int error = ::pthread_create(&thread_, nullptr, &ThreadMain, this);
    running_ = error == 0;
    if (!running_ && !noThreadReported_) {
        noThreadReported_ = true;
        AddReportLocked(LogLevel::Warning, "Could not start the save writer thread (" + ErrnoText(error) +
                                               "); saves are written on the game's thread");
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
        if (WritePending()) continue;
        {
            const std::lock_guard lock(mutex_);
            if (stopping_) return;
        }
        requests_.wait(seen, std::memory_order_acquire);
    }
}

bool SaveWriter::WritePending() {
    {
        const std::lock_guard lock(mutex_);
        if (!TakeBatchLocked()) return false;
    }
    WriteBatch();
    FinishBatch();
    return true;
}

bool SaveWriter::TakeBatchLocked() {
    batchSize_ = 0;
    for (const Slot& slot : slots_) {
        if (!slot.pending) continue;
        if (batchSize_ == batch_.size()) batch_.emplace_back();
        Job& job = batch_[batchSize_++];
        job.name.assign(slot.name);
        job.value = slot.value;
        job.generation = slot.generation;
        job.written = false;
    }
    batchFolder_.assign(folder_);
    batchUpTo_ = queued_;
    return batchSize_ > 0;
}

void SaveWriter::WriteBatch() {
    bool anyWritten = false;
    for (std::size_t i = 0; i < batchSize_; ++i) {
        batch_[i].written = WriteOne(batch_[i]);
        anyWritten = anyWritten || batch_[i].written;
    }
    // The new values are in place and read back; only their survival of a power cut is in doubt.
    if (!anyWritten || SyncFolder(batchFolder_)) return;
    const std::string reason = ErrnoText(errno);
    for (std::size_t i = 0; i < batchSize_; ++i)
        if (batch_[i].written)
            AddReport(LogLevel::Warning, "Saved '" + batch_[i].name +
                                             "', but the save folder could not be synced (" + reason +
                                             "); a power cut could still bring back the old value");
}

// Writes the new text beside the target and renames it over, so the old value stays whole until the new one
// is on disk.
bool SaveWriter::WriteOne(const Job& job) {
    JoinPath(target_, batchFolder_, job.name);
    JoinPath(temporary_, batchFolder_, ".");
    temporary_ += job.name;
    temporary_ += kTemporaryMarker;
    temporary_.append(kTemporaryRandomPart, 'X');
    const int fd = ::mkostemp(temporary_.data(), O_CLOEXEC);
    if (fd < 0) {
        AddReport(LogLevel::Error, "Could not save '" + job.name + "': cannot create a temporary file: " +
                                       ErrnoText(errno) + "; it keeps its old value");
        return false;
    }
    std::array<char, kMaxFileSize> text{};
    bool done =
        WriteAll(fd, std::string_view(text.data(), TextInto(text.data(), job.value))) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && done) {
        done = false;
        error = errno;
    }
    if (done && ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        done = false;
        error = errno;
    }
    if (!done) {
        ::unlink(temporary_.c_str());
        AddReport(LogLevel::Error,
                  "Could not save '" + job.name + "': " + ErrnoText(error) + "; it keeps its old value");
    }
    return done;
}

// A failed write drops its value, so reads go back to the file on disk, which still holds the old one. A
// value queued again meanwhile stays queued.
void SaveWriter::FinishBatch() {
    {
        const std::lock_guard lock(mutex_);
        for (std::size_t i = 0; i < batchSize_; ++i) {
            const Job& job = batch_[i];
            failed_ = failed_ || !job.written;
            if (Slot* slot = FindLocked(job.name); slot && slot->generation == job.generation)
                slot->pending = false;
        }
        done_.store(batchUpTo_, std::memory_order_release);
    }
    done_.notify_all();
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
