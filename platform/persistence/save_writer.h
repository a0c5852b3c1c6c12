#pragma once

#include <pthread.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"

namespace fern::platform {

// Writes save files on a thread of its own, so that a disk wait never stalls a frame. Each write replaces its
// file atomically (temporary file, write, fsync, rename); the folder is synced once per batch of writes.
// Saves of one name not yet written are coalesced: the latest value wins. A process killed outright (kill -9)
// can lose only the writes still queued or in flight, a millisecond or so of saves.
//
// The writer thread never logs: its failures and warnings wait for the game's thread (EmitReports, Flush).
// A forked child starts without the thread; its next queued write starts its own.
class SaveWriter {
public:
    // A temporary file is "." + name + this marker + six letters or digits chosen by mkostemp.
    static constexpr std::string_view kTemporaryMarker = ".tmp-";
    static constexpr std::size_t kTemporaryRandomPart = 6;
    // "-2147483648\n" is the longest text a save file can hold.
    static constexpr std::size_t kMaxFileSize = 12;

    // The exact text a save file holds for a value.
    static std::string Text(int value);

    SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;
    // Stops; reports not yet emitted are dropped, and so are values a forked child inherited but never
    // wrote (its parent writes them).
    ~SaveWriter();

    // Finishes the writes queued for the old folder and forgets its names.
    void SetFolder(std::string_view folder);
    void Queue(std::string_view name, int value);
    // The value queued for the name and not yet on disk.
    std::optional<int> Pending(std::string_view name) const;
    // Waits until every write queued so far is on disk (or has failed) and emits the reports; false when a
    // write failed since the last Flush.
    bool Flush();
    // Finishes the queued writes and ends the thread (reports wait for the next call); the next queued write
    // starts a new thread.
    void Stop();
    // Logs, on the caller's thread, what the writer thread found since the last call.
    void EmitReports();

private:
    struct Slot {
        std::string name;
        int value = 0;
        bool pending = false;
        // Of the latest Queue: a write done with an older value does not clear a newer one.
        std::uint64_t generation = 0;
    };
    struct Job {
        std::string name;
        int value = 0;
        std::uint64_t generation = 0;
        bool written = false;
    };
    struct Report {
        LogLevel level;
        std::string text;
    };

    // Writes the text into `out` (at least kMaxFileSize long) and gives its length.
    static std::size_t TextInto(char* out, int value);
    static void* ThreadMain(void* writer);
    static void BeforeFork();
    static void AfterForkInParent();
    static void AfterForkInChild();
    static SaveWriter*& Watched();

    void Wake();
    bool StartThreadLocked();
    void Drain();
    void Run();
    bool WritePending();
    bool TakeBatchLocked();
    void WriteBatch();
    bool WriteOne(const Job& job);
    void FinishBatch();
    void AddReport(LogLevel level, std::string text);
    void AddReportLocked(LogLevel level, std::string text);
    // A name's slot, pending or not; names are unique among the slots.
    const Slot* FindLocked(std::string_view name) const;
    Slot* FindLocked(std::string_view name);

    mutable std::mutex mutex_;
    // Guarded by mutex_.
    std::vector<Slot> slots_;
    std::string folder_ = ".";
    std::uint64_t queued_ = 0;
    std::vector<Report> reports_;
    bool failed_ = false;
    bool stopping_ = false;
    bool running_ = false;
    bool noThreadReported_ = false;
    pthread_t thread_{};

    // Only the thread that writes (the writer, or the caller when no thread could start) touches these.
    std::vector<Job> batch_;
    std::size_t batchSize_ = 0;
    std::string batchFolder_;
    std::uint64_t batchUpTo_ = 0;
    std::string target_;
    std::string temporary_;

    // Waited on through their futexes rather than condition variables: a forked child inherits no waiter
    // that could hang it.
    std::atomic<std::uint32_t> requests_{0};
    std::atomic<std::uint64_t> done_{0};
    std::atomic<bool> hasReports_{false};
};

}  // namespace fern::platform
