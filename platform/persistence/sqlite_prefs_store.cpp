#include "platform/persistence/sqlite_prefs_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/persistence/memory_prefs_store.h"
#include "platform/persistence/pending_prefs_store.h"

namespace fern::platform {

struct SqlitePrefsStore::Problem {
    bool damaged = false;
    std::string reason;
};

namespace {

// The numbers in the type column are part of the file format.
enum class StoredType : sqlite3_int64 { Int = 0, Float = 1, Text = 2 };

// The value column has no declared type, so SQLite keeps each value exactly as bound: text that looks like
// a number stays text.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

struct ColumnLayout {
    std::string name;
    std::string declaredType;
    int primaryKey = 0;

    bool operator==(const ColumnLayout&) const = default;
};

constexpr int kMaxDamagedCopies = 1000;
// SQLite's own files beside the database; they belong to whichever database carries the base name.
constexpr std::array<std::string_view, 2> kCompanionSuffixes{"-wal", "-shm"};

bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind NULL rather than empty text.
    const char* data = text.data() != nullptr ? text.data() : "";
    return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int BindType(sqlite3_stmt* statement, StoredType type) {
    return sqlite3_bind_int64(statement, 2, static_cast<sqlite3_int64>(type));
}

int BindValue(sqlite3_stmt* statement, const PrefValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        const int rc = BindType(statement, StoredType::Int);
        return rc != SQLITE_OK ? rc : sqlite3_bind_int(statement, 3, *number);
    }
    if (const float* real = std::get_if<float>(&value)) {
        const int rc = BindType(statement, StoredType::Float);
        return rc != SQLITE_OK ? rc : sqlite3_bind_double(statement, 3, static_cast<double>(*real));
    }
    const int rc = BindType(statement, StoredType::Text);
    return rc != SQLITE_OK ? rc : BindText(statement, 3, std::get<std::string>(value));
}

std::optional<PrefValue> ReadValue(sqlite3_stmt* statement) {
    if (sqlite3_column_type(statement, 0) != SQLITE_INTEGER) return std::nullopt;
    const auto type = static_cast<StoredType>(sqlite3_column_int64(statement, 0));
    const int storage = sqlite3_column_type(statement, 1);
    switch (type) {
        case StoredType::Int: {
            if (storage != SQLITE_INTEGER) return std::nullopt;
            const sqlite3_int64 number = sqlite3_column_int64(statement, 1);
            if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
                return std::nullopt;
            }
            return PrefValue(std::in_place_type<int>, static_cast<int>(number));
        }
        case StoredType::Float:
            // SQLite keeps a NaN as NULL.
            if (storage == SQLITE_NULL) return PrefValue(std::numeric_limits<float>::quiet_NaN());
            if (storage != SQLITE_FLOAT) return std::nullopt;
            return PrefValue(static_cast<float>(sqlite3_column_double(statement, 1)));
        case StoredType::Text:
            if (storage != SQLITE_TEXT) return std::nullopt;
            return PrefValue(ColumnText(statement, 1));
    }
    return std::nullopt;
}

// Leaves a used statement ready for the next call and drops its borrowed key and text.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }

private:
    sqlite3_stmt* statement_;
};

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

bool Occupied(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

bool OccupiedWithCompanions(const std::filesystem::path& file) {
    if (Occupied(file)) return true;
    for (const std::string_view suffix : kCompanionSuffixes) {
        if (Occupied(WithSuffix(file, suffix))) return true;
    }
    return false;
}

bool MoveWithCompanions(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    for (const std::string_view suffix : kCompanionSuffixes) {
        if (error) break;
        if (!Occupied(WithSuffix(from, suffix))) continue;
        std::filesystem::rename(WithSuffix(from, suffix), WithSuffix(to, suffix), error);
    }
    if (!error) return true;
    Log::Error("Could not move the damaged preferences store '" + from.string() +
               "' aside: " + error.message());
    return false;
}

// Keeps the damaged file (and its log) under the first free name, so no earlier copy is overwritten.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
    for (int copy = 1; copy <= kMaxDamagedCopies; ++copy) {
        const std::filesystem::path aside = WithSuffix(file, ".damaged-" + std::to_string(copy));
        if (OccupiedWithCompanions(aside)) continue;
        if (!MoveWithCompanions(file, aside)) return std::nullopt;
        return aside;
    }
    Log::Error("Could not move the damaged preferences store '" + file.string() +
               "' aside: every name for a damaged copy is taken");
    return std::nullopt;
}

}  // namespace

void SqlitePrefsStore::CloseDatabase::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void SqlitePrefsStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path file, std::chrono::milliseconds lockTimeout)
    : file_(std::move(file)), lockTimeout_(lockTimeout) {}

SqlitePrefsStore::~SqlitePrefsStore() {
    // Closing folds the log in; with syncs on, as any checkpoint of the store.
    EndDeferredSync();
}

std::unique_ptr<PrefsStore> SqlitePrefsStore::Open(std::filesystem::path file,
                                                   std::chrono::milliseconds lockTimeout) {
    if (file.has_parent_path()) {
        // A failure here shows up, with a better reason, when SQLite opens the file.
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    Problem problem;
    if (auto store = TryOpen(file, lockTimeout, problem)) return store;
    if (problem.damaged) {
        const auto aside = MoveAside(file);
        if (aside) {
            Log::Error("Preferences store '" + file.string() + "' is damaged (" + problem.reason +
                       "); kept it as '" + aside->string() + "' and started an empty store");
            problem = Problem{};
            if (auto store = TryOpen(file, lockTimeout, problem)) return store;
        }
    }
    Log::Error("Preferences store '" + file.string() + "' cannot be used (" + problem.reason +
               "); preferences are kept in memory for this run only");
    return std::make_unique<MemoryPrefsStore>();
}

std::unique_ptr<PrefsStore> SqlitePrefsStore::OpenAhead(std::filesystem::path file,
                                                        std::chrono::milliseconds lockTimeout) {
    if (OccupiedWithCompanions(file)) return Open(std::move(file), lockTimeout);
    // Beside the boot, not after it: the boot's first preference waits for the store otherwise.
    return std::make_unique<PendingPrefsStore>(
        [file, lockTimeout]() -> std::unique_ptr<PrefsStore> {
            if (file.has_parent_path()) {
                std::error_code ignored;
                std::filesystem::create_directories(file.parent_path(), ignored);
            }
            Problem problem;
            return TryOpen(file, lockTimeout, problem, true);
        },
        [file, lockTimeout] { return Open(file, lockTimeout); });
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::TryOpen(const std::filesystem::path& file,
                                                            std::chrono::milliseconds lockTimeout,
                                                            Problem& problem, bool quiet) {
    std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore(file, lockTimeout));
    // Nothing is written to the file until it has passed the checks, so a damaged one is kept as found.
    // A store none of whose files was there has nothing to check: it is new and has no table.
    bool absent = false;
    if (!store->CheckNoLinks(problem, absent) || !store->Connect(problem)) return nullptr;
    bool tableMissing = absent;
    if (!absent && (!store->CheckIntegrity(problem) || !store->CheckLayout(problem, tableMissing)))
        return nullptr;
    sqlite3_db_config(store->db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // A new store is made without a sync: a kill leaves SQLite's own consistent state, and a power cut can
    // only lose a store that held nothing yet. The header and the table are folded into the file at once,
    // so it is never left empty with the table only in the log. It stays unsynced until the first checkpoint
    // after a set: the first set into the empty log would otherwise sync the log's header and the folder on
    // the game's thread at boot, while a commit in the log is never synced anyway.
    const bool ready =
        store->Execute(tableMissing ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = NORMAL", problem) &&
        store->UseWriteAheadLog(problem, quiet) &&
        (!tableMissing || (store->Execute(kCreateTable, problem) &&
                           store->Execute("PRAGMA wal_checkpoint(PASSIVE)", problem))) &&
        store->PrepareStatements(problem) && (tableMissing || store->LoadCopy(problem));
    if (!ready) return nullptr;
    store->syncDeferred_ = tableMissing;
    // A checkpoint inside a set would stall the frame that set it; Save folds the log in at a quiet moment.
    sqlite3_wal_autocheckpoint(store->db_.get(), 0);
    return store;
}

// SQLite resolves a link and opens what it points to; the store stays in its folder, as save files do. An
// empty file is a new store: SQLite writes the header only after it created the file.
bool SqlitePrefsStore::CheckNoLinks(Problem& problem, bool& absent) const {
    absent = true;
    for (const std::string_view suffix : {std::string_view(), kCompanionSuffixes[0], kCompanionSuffixes[1]}) {
        std::error_code error;
        const std::filesystem::path path = WithSuffix(file_, suffix);
        const std::filesystem::file_type type = std::filesystem::symlink_status(path, error).type();
        // A status that could not be read counts as there: the checks then run as for any store.
        if (type != std::filesystem::file_type::not_found) absent = false;
        if (type != std::filesystem::file_type::symlink) continue;
        problem = Problem{false, "'" + path.string() + "' is a symbolic link"};
        return false;
    }
    return true;
}

bool SqlitePrefsStore::Connect(Problem& problem) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(db);
    if (rc != SQLITE_OK) {
        problem = Problem{false, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
        return false;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, static_cast<int>(lockTimeout_.count()));
    // Closing would otherwise fold the write-ahead log into a file that may be damaged, and delete the log.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return true;
}

bool SqlitePrefsStore::UseWriteAheadLog(Problem& problem, bool quiet) {
    StatementPtr pragma;
    if (!Prepare("PRAGMA journal_mode = WAL", pragma, problem)) return false;
    const int rc = sqlite3_step(pragma.get());
    if (rc != SQLITE_ROW) {
        problem = Problem{IsDamage(rc), sqlite3_errmsg(db_.get())};
        return false;
    }
    const std::string mode = ColumnText(pragma.get(), 0);
    if (mode != "wal" && quiet) {
        problem = Problem{false, "journal mode '" + mode + "' instead of a write-ahead log"};
        return false;
    }
    if (mode != "wal") {
        Log::Warning("Preferences store '" + file_.string() + "' runs in journal mode '" + mode +
                     "' instead of a write-ahead log");
    }
    return true;
}

bool SqlitePrefsStore::CheckIntegrity(Problem& problem) {
    StatementPtr check;
    // The full check: the quick one misses keys out of order, and a lookup then finds the wrong row or none.
    if (!Prepare("PRAGMA integrity_check", check, problem)) return false;
    const int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) {
        problem = Problem{IsDamage(rc), sqlite3_errmsg(db_.get())};
        return false;
    }
    std::string verdict = ColumnText(check.get(), 0);
    if (verdict == "ok") return true;
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');
    problem = Problem{true, "integrity check: " + verdict};
    return false;
}

bool SqlitePrefsStore::CheckLayout(Problem& problem, bool& tableMissing) {
    StatementPtr info;
    if (!Prepare("PRAGMA table_info(prefs)", info, problem)) return false;
    std::vector<ColumnLayout> columns;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
        columns.push_back(
            {ColumnText(info.get(), 1), ColumnText(info.get(), 2), sqlite3_column_int(info.get(), 5)});
    }
    if (rc != SQLITE_DONE) {
        problem = Problem{IsDamage(rc), sqlite3_errmsg(db_.get())};
        return false;
    }
    tableMissing = columns.empty();
    if (tableMissing) return true;
    const std::vector<ColumnLayout> expected{{"key", "TEXT", 1}, {"type", "INTEGER", 0}, {"value", "", 0}};
    if (columns == expected) return true;
    problem = Problem{true, "the preferences table has an unexpected layout"};
    return false;
}

bool SqlitePrefsStore::PrepareStatements(Problem& problem) {
    return Prepare(
               "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
               "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
               set_, problem) &&
           Prepare("DELETE FROM prefs WHERE key = ?1", delete_, problem) &&
           Prepare("DELETE FROM prefs", deleteAll_, problem) &&
           Prepare("PRAGMA wal_checkpoint(PASSIVE)", checkpoint_, problem);
}

bool SqlitePrefsStore::Prepare(const char* sql, StatementPtr& statement, Problem& problem) {
    sqlite3_stmt* prepared = nullptr;
    const int rc = sqlite3_prepare_v2(db_.get(), sql, -1, &prepared, nullptr);
    statement.reset(prepared);
    if (rc == SQLITE_OK) return true;
    problem = Problem{IsDamage(rc), sqlite3_errmsg(db_.get())};
    return false;
}

bool SqlitePrefsStore::Execute(const char* sql, Problem& problem) {
    StatementPtr statement;
    if (!Prepare(sql, statement, problem)) return false;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    }
    if (rc == SQLITE_DONE) return true;
    problem = Problem{IsDamage(rc), sqlite3_errmsg(db_.get())};
    return false;
}

bool SqlitePrefsStore::Run(sqlite3_stmt* statement, std::string_view action, std::string_view key) {
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    if (rc == SQLITE_DONE) return true;
    FailWrite(action, key);
    return false;
}

void SqlitePrefsStore::FailWrite(std::string_view action, std::string_view key) {
    ++failures_;
    LogFailure(action, key);
}

void SqlitePrefsStore::LogFailure(std::string_view action, std::string_view key) const {
    std::string line = "Could not " + std::string(action);
    if (!key.empty()) line += " preference '" + std::string(key) + "'";
    line += " in '" + file_.string() + "': " + sqlite3_errmsg(db_.get());
    Log::Error(line);
}

bool SqlitePrefsStore::LoadCopy(Problem& problem) {
    StatementPtr all;
    if (!Prepare("SELECT type, value, key FROM prefs", all, problem)) return false;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(all.get())) == SQLITE_ROW)
        copy_.insert_or_assign(ColumnText(all.get(), 2), ReadValue(all.get()));
    if (rc == SQLITE_DONE) return true;
    problem = Problem{IsDamage(rc), sqlite3_errmsg(db_.get())};
    copy_.clear();
    return false;
}

std::optional<PrefValue> SqlitePrefsStore::Get(std::string_view key) const {
    const auto entry = copy_.find(key);
    if (entry == copy_.end()) return std::nullopt;
    if (!entry->second) {
        Log::Warning("Preference '" + std::string(key) + "' in '" + file_.string() +
                     "' holds a malformed value; reading it as missing");
    }
    return entry->second;
}

void SqlitePrefsStore::Set(std::string_view key, PrefValue value) {
    sqlite3_stmt* statement = set_.get();
    const StatementUse use(statement);
    if (BindText(statement, 1, key) != SQLITE_OK || BindValue(statement, value) != SQLITE_OK) {
        FailWrite("store", key);
        return;
    }
    if (!Run(statement, "store", key)) return;
    const auto entry = copy_.find(key);
    if (entry != copy_.end())
        entry->second = std::move(value);
    else
        copy_.emplace(std::string(key), std::move(value));
}

bool SqlitePrefsStore::Has(std::string_view key) const {
    return copy_.find(key) != copy_.end();
}

void SqlitePrefsStore::Delete(std::string_view key) {
    sqlite3_stmt* statement = delete_.get();
    const StatementUse use(statement);
    if (BindText(statement, 1, key) != SQLITE_OK) {
        FailWrite("delete", key);
        return;
    }
    if (!Run(statement, "delete", key)) return;
    const auto entry = copy_.find(key);
    if (entry != copy_.end()) copy_.erase(entry);
}

void SqlitePrefsStore::DeleteAll() {
    const StatementUse use(deleteAll_.get());
    if (Run(deleteAll_.get(), "delete every preference", {})) copy_.clear();
}

void SqlitePrefsStore::EndDeferredSync() {
    if (!syncDeferred_ || !db_) return;
    syncDeferred_ = false;
    if (sqlite3_exec(db_.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK)
        Log::Warning("Preferences store '" + file_.string() + "' could not turn its syncs on (" +
                     sqlite3_errmsg(db_.get()) + "); its checkpoints are not synced");
}

void SqlitePrefsStore::Save() {
    // Nothing set yet (a scene loaded at boot): the log is still empty, and the first set into it would
    // sync its header once syncs are on.
    if (sqlite3_total_changes(db_.get()) > 0) EndDeferredSync();
    const StatementUse use(checkpoint_.get());
    Run(checkpoint_.get(), "checkpoint the preferences", {});
}

}  // namespace fern::platform
