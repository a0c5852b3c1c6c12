#pragma once

#include <pthread.h>
#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"

namespace fern::platform {

// Writes save files on the caller's thread and waits for the disk on a thread of its own. A write replaces
// its file atomically (temporary file beside it, write, rename) before Write returns, so a process killed
// at any moment afterwards keeps the new value. Only the fsync of the new files and of the folder is left
// to the sync thread, in batches: a power cut can lose the last few milliseconds of saves, nothing else can.
// The sync thread also makes the files a first boot asks for (CreateLater), whose loss costs nothing.
//
// Write logs its own failure at once; the sync thread never logs, its failures wait for the caller's thread
// (EmitReports, Flush). A forked child starts without the thread; its next write starts its own.
class SaveWriter {
public:
    // A temporary file is "." + name + this marker + six letters or digits chosen by mkostemp.
    static constexpr std::string_view kTemporaryMarker = ".tmp-";
    static constexpr std::size_t kTemporaryRandomPart = 6;
    // How long the sync thread gathers saves before it syncs them, unless a flush waits: a burst of saves
    // costs one wait for the disk, and the disk is seldom busy while the game writes.
    static constexpr int kGatherMilliseconds = 5;
    // "-2147483648\n" is the longest text a save file can hold.
    static constexpr std::size_t kMaxFileSize = 12;

    // The exact text a save file holds for a value.
    static std::string Text(int value);

    SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;
    // Stops; reports not yet emitted are dropped.
    ~SaveWriter();

    // Finishes the syncs of the old folder and forgets what was written there.
    void SetFolder(std::string_view folder);
    // Replaces the file of `name` (a plain name) by the value's text; false, with a log line naming the file
    // and the reason, when it cannot be done, and the file keeps its old value. A file already holding the
    // value this writer put there is left alone.
    bool Write(std::string_view name, int value);
    // Makes the file of `name` holding the value, unless something holds the name by then, for a value whose
    // loss costs nothing (the one a missing file is read as anyway): made whole on the sync thread and never
    // synced, so the caller waits for nothing. Until it is made, Pending gives the value and a Write of the
    // name supersedes it; a failure is reported by EmitReports and counted. Flush waits for it. False, and
    // nothing asked, when a file of the name is already to be made.
    bool CreateLater(std::string_view name, int value);
    // The value of a CreateLater not yet made.
    std::optional<int> Pending(std::string_view name) const;
    // Waits until every file written so far is synced (or has failed to) and emits the reports; false when
    // a sync failed since the last Flush.
    bool Flush();
    // Finishes the syncs and ends the thread (reports wait for the next call); the next write starts a new
    // thread.
    void Stop();
    // Logs, on the caller's thread, what the sync thread found since the last call.
    void EmitReports();
    // Writes and syncs that failed since the folder was set.
    int Failures() const;

private:
    // A written file whose descriptor stays open until it is synced; one per name, the latest.
    struct Unsynced {
        std::string name;
        int fd = -1;
    };
    // What this writer last put under a name, to know the file still holds it.
    struct Written {
        std::string name;
        int value = 0;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec changed{};
        timespec modified{};
    };
    struct Report {
        LogLevel level;
        std::string text;
    };
    struct Later {
        std::string name;
        int value = 0;
    };

    // Writes the text into `out` (at least kMaxFileSize long) and gives its length.
    static std::size_t TextInto(char* out, int value);
    static void* ThreadMain(void* writer);
    static void BeforeFork();
    static void AfterForkInParent();
    static void AfterForkInChild();
    static SaveWriter*& Watched();

    bool Refuse(std::string_view name, std::string_view reason);
    bool CheckTarget(std::string_view name, int value, bool& unchanged);
    bool WriteTemporary(std::string_view name, int value, int& fd);
    // A new temporary file in `folder` beside `name`, holding the value's text, its path in `path`: its open
    // descriptor, or -1 with the reason (nothing is left behind).
    static int MakeTemporary(std::string& path, const std::string& folder, std::string_view name, int value,
                             std::string& reason);
    void Remember(std::string_view name, int value, int fd);
    Written* FindWritten(std::string_view name);
    void Hand(std::string_view name, int fd);
    // Before the caller writes the name: a later write of it not yet taken is dropped, one being made is
    // waited for.
    void SettleLater(std::string_view name);
    void CreateLaterBatch();
    void Create(const Later& later);
    void Wake();
    bool StartThreadLocked();
    void Drain();
    void Run();
    void Gather();
    bool SyncPending();
    void SyncBatch();
    void AddReport(LogLevel level, std::string text);
    void AddReportLocked(LogLevel level, std::string text);

    // Only the caller's thread touches these.
    std::string folder_ = ".";
    std::vector<Written> written_;
    std::string target_;
    std::string temporary_;

    mutable std::mutex mutex_;
    // Guarded by mutex_.
    std::string syncFolder_ = ".";
    std::vector<Unsynced> unsynced_;
    // Descriptors of files replaced again before they were synced: closed, not synced.
    std::vector<int> superseded_;
    // Files to create not yet taken by the thread, and those it is making (in the batch that ends at
    // makingUpTo_).
    std::vector<Later> later_;
    std::vector<Later> making_;
    std::uint64_t makingUpTo_ = 0;
    std::uint64_t queued_ = 0;
    std::vector<Report> reports_;
    bool failed_ = false;
    int failures_ = 0;
    bool stopping_ = false;
    bool running_ = false;
    bool noThreadReported_ = false;
    pthread_t thread_{};

    // Only the thread that syncs (the sync thread, or the caller when no thread could start) touches these.
    std::vector<Unsynced> batch_;
    std::vector<int> closing_;
    std::string batchFolder_;
    std::uint64_t batchUpTo_ = 0;

    // Waited on through their futexes rather than condition variables: a forked child inherits no waiter
    // that could hang it.
    std::atomic<std::uint32_t> requests_{0};
    std::atomic<std::uint64_t> done_{0};
    std::atomic<bool> hasReports_{false};
    // A flush waits: the sync thread stops gathering.
    std::atomic<bool> urgent_{false};
};

}  // namespace fern::platform
