#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/persistence/prefs_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace fern::platform {

// Preferences in one SQLite table (text key, stored type, value). Every set is its own committed
// statement in a write-ahead log, so a killed process loses nothing already set. The log is folded into
// the file only by Save (the engine calls it when the game pauses, quits or loads a scene), never in the
// middle of a set. Reads come from a copy of the table taken when the store opens and kept up by every
// set and delete that reached the file: the file is this run's own (its folder is locked), and a read then
// never waits for the disk or for another reader.
class SqlitePrefsStore final : public PrefsStore {
public:
    // How long a call waits for another process that holds the file before it fails.
    static constexpr std::chrono::milliseconds kDefaultLockTimeout{500};

    // Opens the store in `file`, creating it and its folder when missing; an empty file is a new store. A
    // damaged file is logged, moved aside as `<file>.damaged-<n>` and replaced by an empty store. A file
    // that cannot be opened for another reason (a symbolic link, locked, unreadable folder) is left alone
    // and the run keeps its preferences in memory.
    static std::unique_ptr<PrefsStore> Open(std::filesystem::path file,
                                            std::chrono::milliseconds lockTimeout = kDefaultLockTimeout);
    // As Open, but a store none of whose files is there yet is made on a thread of its own while the caller
    // goes on (a boot has other work before its first preference); the first call on the store waits for
    // it, or makes it itself if that thread has not begun. Making it logs nothing: should it fail, the
    // first call opens the store as Open does, on the caller's thread, which logs what it finds.
    static std::unique_ptr<PrefsStore> OpenAhead(std::filesystem::path file,
                                                 std::chrono::milliseconds lockTimeout = kDefaultLockTimeout);

    ~SqlitePrefsStore() override;

    std::optional<PrefValue> Get(std::string_view key) const override;
    void Set(std::string_view key, PrefValue value) override;
    bool Has(std::string_view key) const override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;
    int Failures() const override { return failures_; }

private:
    struct Problem;
    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using StatementPtr = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    SqlitePrefsStore(std::filesystem::path file, std::chrono::milliseconds lockTimeout);

    // Quiet, it logs nothing and fails where it would have warned.
    static std::unique_ptr<SqlitePrefsStore> TryOpen(const std::filesystem::path& file,
                                                     std::chrono::milliseconds lockTimeout, Problem& problem,
                                                     bool quiet = false);
    // Also tells whether none of the store's files is there yet: SQLite then makes a new, empty one.
    bool CheckNoLinks(Problem& problem, bool& absent) const;
    bool Connect(Problem& problem);
    bool UseWriteAheadLog(Problem& problem, bool quiet);
    bool CheckIntegrity(Problem& problem);
    bool CheckLayout(Problem& problem, bool& tableMissing);
    bool PrepareStatements(Problem& problem);
    // Reads the whole table into the copy reads are served from.
    bool LoadCopy(Problem& problem);
    bool Prepare(const char* sql, StatementPtr& statement, Problem& problem);
    bool Execute(const char* sql, Problem& problem);
    // Whether the statement was carried out; a failure is counted and logged.
    bool Run(sqlite3_stmt* statement, std::string_view action, std::string_view key);
    void FailWrite(std::string_view action, std::string_view key);
    void LogFailure(std::string_view action, std::string_view key) const;
    // A new store runs unsynced until its first checkpoint: see TryOpen.
    void EndDeferredSync();

    std::filesystem::path file_;
    std::chrono::milliseconds lockTimeout_;
    std::unique_ptr<sqlite3, CloseDatabase> db_;
    StatementPtr set_;
    StatementPtr delete_;
    StatementPtr deleteAll_;
    StatementPtr checkpoint_;
    // Every key in the table, with its value; none for a value that cannot be read as any type.
    std::map<std::string, std::optional<PrefValue>, std::less<>> copy_;
    bool syncDeferred_ = false;
    int failures_ = 0;
};

}  // namespace fern::platform
