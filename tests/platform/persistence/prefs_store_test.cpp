/*
 * Tests the preference stores against one shared contract, then the SQLite store's handling of its
 * file: logging, syncing, damage, links, locks and refused writes. The parameterised fixture runs
 * the contract on each kind of store, reopening file-backed ones to prove that values reached the
 * disk. The SQLite tests open a store on a temporary file, often change that file through a raw
 * connection or by bytes, and open it again. They judge the result by values read back, files left
 * in the folder and captured log lines.
 */
#include <signal.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/persistence/memory_prefs_store.h"
#include "platform/persistence/sqlite_prefs_store.h"
#include "tests/support/file_bytes.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace {

// SQLite's syncs of its files in this test program, counted (the save files' test counts fsync).
std::atomic<int> dataSyncs{0};

}  // namespace

// C linkage lets this definition stand in for the library function that SQLite calls. It counts
// the call and then makes the real system call, so syncing still happens and errors still come
// back as -1 with errno set. The counter is atomic because a store may work on another thread.
extern "C" int fdatasync(int fd) {
    dataSyncs.fetch_add(1);
    return static_cast<int>(::syscall(SYS_fdatasync, fd));
}

namespace fern::platform {
namespace {

namespace fs = std::filesystem;

// For the cases that wait out another process's lock: long enough to be a real wait, short for the suite.
constexpr std::chrono::milliseconds kShortLockTimeout{20};

using test::ReadBytes;
using test::WriteBytes;

// Appends to the file name itself, where the / operator would add a path component: "prefs.db" and
// "-wal" give "prefs.db-wal".
fs::path WithSuffix(fs::path file, const std::string& suffix) {
    file += suffix;
    return file;
}

// Compares floats bit for bit, so -0 and the infinities count; any NaN matches any NaN.
void ExpectSameValue(const std::optional<PrefValue>& got, const PrefValue& expected) {
    ASSERT_TRUE(got.has_value());
    // The types must match before the values are compared, because std::get on another alternative
    // would throw.
    ASSERT_EQ(got->index(), expected.index());
    if (const float* real = std::get_if<float>(&expected)) {
        const float gotReal = std::get<float>(*got);
        // NaN is unequal to itself under ==, so it needs its own check.
        if (std::isnan(*real)) {
            EXPECT_TRUE(std::isnan(gotReal));
        } else {
            // Under == the values -0 and 0 are equal, while their bits differ in the sign.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(gotReal), std::bit_cast<std::uint32_t>(*real)) << gotReal;
        }
        return;
    }
    EXPECT_EQ(*got, expected);
}

// The level and the text have to match on the same line. An error about something else together
// with a warning holding the fragment does not count.
bool Logged(const test::LogCapture& log, LogLevel level, std::string_view fragment) {
    for (const test::LogCapture::Line& line : log.lines()) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

// SqliteAhead: the file store as the runner opens it, made on a thread of its own when new.
enum class StoreKind { Memory, Sqlite, SqliteAhead };

// Runs each test once per kind of store, so the tests may rely only on behaviour that all three
// share.
class PrefsStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        // Capture starts before the first opening so that messages from opening are seen by the
        // tests that expect an empty log.
        log_.Install();
        Reopen();
    }
    void TearDown() override {
        store_.reset();
        log_.Remove();
    }

    // Closes and reopens a file-backed store as a restarted game would; a memory store stays as it is.
    void Reopen() {
        if (GetParam() == StoreKind::Memory) {
            // Created on the first call and then kept, since a memory store would lose its entries
            // if it were replaced.
            if (!store_) store_ = std::make_unique<MemoryPrefsStore>();
            return;
        }
        // Closes the old store before the new one is opened. A plain assignment would open the
        // second while the first still held the file.
        store_.reset();
        store_ = GetParam() == StoreKind::Sqlite ? SqlitePrefsStore::Open(file_)
                                                 : SqlitePrefsStore::OpenAhead(file_);
    }

    test::TempFolder folder_;
    test::LogCapture log_;
    // Built from folder_, so it has to be declared after it. Nothing in this fixture creates the
    // data folder that the path goes through.
    fs::path file_ = folder_.path() / "data" / "prefs.db";
    // Declared last and so destroyed first, before the folder that holds its file.
    std::unique_ptr<PrefsStore> store_;
};

TEST_P(PrefsStoreTest, EachTypeReadsBackExactlyAfterReopening) {
    // The values sit where a conversion would lose something: the limits of int, floats that
    // decimal text or == would blur, and text that looks like a number. The text with a nul is
    // given its length of 3, as it would otherwise end after "a".
    const std::vector<std::pair<std::string, PrefValue>> entries{
        {"int zero", 0},
        {"int negative", -17},
        {"int min", std::numeric_limits<int>::min()},
        {"int max", std::numeric_limits<int>::max()},
        {"float whole", 2.0f},
        {"float negative zero", -0.0f},
        {"float tenth", 0.1f},
        {"float max", std::numeric_limits<float>::max()},
        {"float smallest", std::numeric_limits<float>::denorm_min()},
        {"float infinity", std::numeric_limits<float>::infinity()},
        {"float minus infinity", -std::numeric_limits<float>::infinity()},
        {"float nan", std::numeric_limits<float>::quiet_NaN()},
        {"text empty", std::string()},
        {"text like an int", std::string("123")},
        {"text like a float", std::string("1.5")},
        {"text with nul", std::string("a\0b", 3)},
        {"text unicode", std::string("Fernhollow \xe2\x80\x94 \xd1\x84\xd0\xb5\xd1\x80\xd0\xbd")},
        {"text long", std::string(100000, 'x')},
    };
    for (const auto& [key, value] : entries)
        store_->Set(key, value);
    Reopen();

    for (const auto& [key, value] : entries) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(store_->Has(key));
        ExpectSameValue(store_->Get(key), value);
    }
    // Ordinary use, reopening included, must log nothing at all.
    EXPECT_TRUE(log_.lines().empty());
}

TEST_P(PrefsStoreTest, SetReplacesTheValueAndItsType) {
    store_->Set("slot", 5);
    // The key holds one value of one type. The text takes the place of the int and does not sit
    // beside it, and the later float replaces the text in the same way.
    store_->Set("slot", std::string("five"));
    ExpectSameValue(store_->Get("slot"), std::string("five"));

    store_->Set("slot", 2.5f);
    Reopen();
    ExpectSameValue(store_->Get("slot"), 2.5f);
}

TEST_P(PrefsStoreTest, HasDeleteAndDeleteAllCoverEveryType) {
    store_->Set("count", 3);
    store_->Set("volume", 0.5f);
    store_->Set("name", std::string("Ash"));
    EXPECT_TRUE(store_->Has("count"));
    EXPECT_TRUE(store_->Has("volume"));
    EXPECT_TRUE(store_->Has("name"));
    EXPECT_FALSE(store_->Has("missing"));
    EXPECT_FALSE(store_->Get("missing").has_value());

    store_->Delete("volume");
    // Deleting an absent key is allowed and, as the log check at the end shows, not reported.
    store_->Delete("missing");
    Reopen();
    EXPECT_TRUE(store_->Has("count"));
    EXPECT_FALSE(store_->Has("volume"));
    EXPECT_FALSE(store_->Get("volume").has_value());
    EXPECT_TRUE(store_->Has("name"));

    store_->DeleteAll();
    Reopen();
    EXPECT_FALSE(store_->Has("count"));
    EXPECT_FALSE(store_->Has("name"));

    // DeleteAll empties the store but leaves it usable, so a removed key can be set again.
    store_->Set("count", 4);
    ExpectSameValue(store_->Get("count"), 4);
    EXPECT_TRUE(log_.lines().empty());
}

TEST_P(PrefsStoreTest, KeysAreStoredLiterally) {
    // Holds quotes and SQL fragments that would break a pasted statement, pattern characters, an
    // empty key, a pair differing in case and a key with a nul. The explicit length 9 covers
    // "nul", the nul itself and "after".
    const std::vector<std::string> keys{
        "it's",
        "say \"hi\"",
        "x'); DROP TABLE prefs; --",
        "' OR '1'='1",
        "%",
        "_",
        "",
        " spaced ",
        "Gold",
        "gold",
        std::string("nul\0after", 9),
        "\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87",
    };
    // The index as value exposes keys that are mixed up. If "Gold" and "gold", at 8 and 9, shared
    // an entry, the first would read back as 9.
    for (std::size_t i = 0; i < keys.size(); ++i)
        store_->Set(keys[i], static_cast<int>(i));
    Reopen();

    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        ExpectSameValue(store_->Get(keys[i]), static_cast<int>(i));
    }
    // A key cut off at its nul would be stored as "nul", and one cut off at its quote as "x".
    EXPECT_FALSE(store_->Has("nul"));
    EXPECT_FALSE(store_->Has("x"));
}

INSTANTIATE_TEST_SUITE_P(EveryStore, PrefsStoreTest,
                         ::testing::Values(StoreKind::Memory, StoreKind::Sqlite, StoreKind::SqliteAhead),
                         [](const ::testing::TestParamInfo<StoreKind>& param) {
                             // These become part of the test names, which GoogleTest requires to
                             // be unique and without spaces or punctuation.
                             return param.param == StoreKind::Memory   ? "Memory"
                                    : param.param == StoreKind::Sqlite ? "Sqlite"
                                                                       : "SqliteAhead";
                         });

// Leaves opening to the tests, since many of them must prepare or damage the file first.
class SqlitePrefsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { log_.Install(); }
    void TearDown() override { log_.Remove(); }

    test::TempFolder folder_;
    test::LogCapture log_;
    fs::path file_ = folder_.path() / "prefs.db";
};

// A plain connection beside the store, used to see what is really in the file, to plant rows the
// store would not write and to hold locks.
struct RawDatabase {
    // SQLite usually hands back a handle even when opening fails, so the destructor closes it in
    // either case. Later statements on a failed handle return errors.
    explicit RawDatabase(const fs::path& file) { sqlite3_open(file.c_str(), &db); }
    // A copy would close the same handle a second time.
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;
    ~RawDatabase() { sqlite3_close(db); }

    int Execute(const char* sql) const { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

    // Gives each column as text, with NULL as an empty string. If the statement cannot be prepared
    // it stays null, the first step does not return a row, and the result is empty.
    std::vector<std::vector<std::string>> Rows(const char* sql) const {
        std::vector<std::vector<std::string>> rows;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                // SQLite's pointer is valid until the next step or finalize, so the text is copied
                // into the row straight away.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                row.emplace_back(text != nullptr ? text : "");
            }
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(statement);
        return rows;
    }

    sqlite3* db = nullptr;
};

TEST_F(SqlitePrefsStoreTest, EachEntryIsOneRowWithItsTypeInAWriteAheadLoggedFile) {
    {
        // Closed by the inner scope before the raw connection looks at the file.
        auto store = SqlitePrefsStore::Open(file_);
        store->Set("n", 7);
        store->Set("f", 1.5f);
        store->Set("s", std::string("42"));
    }
    RawDatabase raw(file_);
    // The type column holds 0 for int, 1 for float and 2 for text, next to SQLite's own storage
    // type. The text "42" must stay text and not be stored as an integer.
    const std::vector<std::vector<std::string>> expected{
        {"f", "1", "real", "1.5"}, {"n", "0", "integer", "7"}, {"s", "2", "text", "42"}};
    EXPECT_EQ(raw.Rows("SELECT key, type, typeof(value), value FROM prefs ORDER BY key"), expected);
    EXPECT_EQ(raw.Rows("PRAGMA journal_mode"), (std::vector<std::vector<std::string>>{{"wal"}}));
}

TEST_F(SqlitePrefsStoreTest, ProcessKilledRightAfterASetLosesNothing) {
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    // The child must not return into the test runner, or the remaining tests would run twice.
    // SIGKILL ends it without running destructors, so its store is not closed, and _exit stands
    // behind in case the signal fails.
    if (child == 0) {
        auto store = SqlitePrefsStore::Open(file_);
        store->Set("gold", 1234);
        store->Set("hero", std::string("Ash"));
        ::kill(::getpid(), SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Tells death by a signal from an ordinary exit, which would mean that the child never reached
    // the kill.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    // The write-ahead log is still there: the child never closed the store.
    EXPECT_TRUE(fs::exists(WithSuffix(file_, "-wal")));

    // This opening has to recover both sets from the log that the child left behind.
    auto store = SqlitePrefsStore::Open(file_);
    ExpectSameValue(store->Get("gold"), 1234);
    ExpectSameValue(store->Get("hero"), std::string("Ash"));
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SqlitePrefsStoreTest, SetsStayInTheLogUntilSaveFoldsThemIn) {
    auto store = SqlitePrefsStore::Open(file_);
    // A first set and save bring the main file to a settled size, so growth measured later comes
    // from the entries below.
    store->Set("warm", 0);
    store->Save();
    const auto before = fs::file_size(file_);
    // More commits than SQLite's own checkpoint threshold of 1000 pages.
    for (int i = 0; i < 1200; ++i)
        store->Set("entry " + std::to_string(i), std::string(100, 'v'));
    EXPECT_EQ(fs::file_size(file_), before) << "a checkpoint ran inside a set";

    store->Save();
    EXPECT_GT(fs::file_size(file_), before);
    store.reset();
    // The temporary store lives until the end of the statement. The last of the 1200 entries is
    // read, so the whole run must have arrived.
    ExpectSameValue(SqlitePrefsStore::Open(file_)->Get("entry 1199"), std::string(100, 'v'));
    EXPECT_TRUE(log_.lines().empty());
}

// Writes about 200,000 bytes of values and closes the store, which leaves a main file many pages
// long. Cutting it in half or overwriting a page then hits stored data.
void FillStore(const fs::path& file) {
    auto store = SqlitePrefsStore::Open(file);
    for (int i = 0; i < 200; ++i)
        store->Set("entry " + std::to_string(i), std::string(1000, 'v'));
}

TEST_F(SqlitePrefsStoreTest, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
    };
    const std::vector<Case> cases{
        {"garbage bytes",
         [](const fs::path& file) {
             std::string garbage;
             for (int i = 0; i < 200; ++i)
                 garbage += "this is not a database\n";
             WriteBytes(file, garbage);
         }},
        {"a few garbage bytes", [](const fs::path& file) { WriteBytes(file, "junk"); }},
        {"cut in half",
         [](const fs::path& file) {
             FillStore(file);
             fs::resize_file(file, fs::file_size(file) / 2);
         }},
        {"page overwritten",
         [](const fs::path& file) {
             FillStore(file);
             std::string bytes = ReadBytes(file);
             // Starts at byte 12288, three 4096-byte pages into the file, and overwrites 2048
             // bytes without changing the file's length. The header at the front stays intact.
             bytes.replace(4096 * 3, 2048, std::string(2048, '\xff'));
             WriteBytes(file, bytes);
         }},
        {"another table layout",
         [](const fs::path& file) {
             // This is a valid SQLite database, but its prefs table has other columns. A file the
             // store cannot use as its own is treated like damaged bytes.
             RawDatabase raw(file);
             raw.Execute("CREATE TABLE prefs (name TEXT, amount INTEGER)");
         }},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        const test::TempFolder folder;
        const fs::path file = folder.path() / "prefs.db";
        damaged.damage(file);
        // Taken before the store opens the file, to compare with the copy that is moved aside.
        const std::string damagedBytes = ReadBytes(file);
        // Some cases use a store to prepare the file, so their messages are dropped before the
        // opening under test.
        log_.Clear();

        {
            auto store = SqlitePrefsStore::Open(file);
            // FillStore writes this key, so finding it would mean that old rows were carried into
            // the fresh store.
            EXPECT_FALSE(store->Has("entry 0"));
            store->Set("gold", 5);
        }
        // A second opening shows that the fresh store is itself a sound file and not one that
        // lives only in memory.
        auto reopened = SqlitePrefsStore::Open(file);
        ExpectSameValue(reopened->Get("gold"), 5);

        const fs::path aside = WithSuffix(file, ".damaged-1");
        // The moved file must hold the same bytes as before, so that its contents can still be
        // examined or recovered.
        EXPECT_EQ(ReadBytes(aside), damagedBytes);
        EXPECT_TRUE(Logged(log_, LogLevel::Error, "damaged"));
        EXPECT_TRUE(Logged(log_, LogLevel::Error, aside.string()));
    }
}

// SQLite writes a new file's header only after creating it, so an empty file is a first boot cut short (or
// a full disk), not a damaged store; a new store is made with its header and table in the file at once.
TEST_F(SqlitePrefsStoreTest, AnEmptyFileIsANewStoreAndANewStoreIsNeverLeftEmpty) {
    WriteBytes(file_, "");
    {
        auto store = SqlitePrefsStore::Open(file_);
        EXPECT_FALSE(store->Has("gold"));
        // Checked while the store is open and before any set, so opening alone must have written
        // to the main file and not just to the log.
        EXPECT_GT(fs::file_size(file_), 0u);
        store->Set("gold", 5);
    }
    ExpectSameValue(SqlitePrefsStore::Open(file_)->Get("gold"), 5);
    EXPECT_FALSE(fs::exists(WithSuffix(file_, ".damaged-1")));
    EXPECT_TRUE(log_.lines().empty()) << log_.Text();
}

// A new store's boot costs no wait for the disk: a checkpoint before any set (a scene loaded at boot) and the
// sets after it are not synced; the first checkpoint after a set is, and from then on the store syncs as
// any other.
TEST_F(SqlitePrefsStoreTest, ANewStoreSyncsNothingUntilItsFirstCheckpointAfterASet) {
    // The counter runs for the whole program and is not reset, so the test compares differences.
    const int before = dataSyncs.load();
    auto store = SqlitePrefsStore::Open(file_);
    // Nothing has been set yet, so this save may not cost a sync.
    store->Save();
    store->Set("gold", 5);
    store->Set("hero", std::string("Ash"));
    EXPECT_EQ(dataSyncs.load(), before);

    // Now there are player values to protect, so folding them in has to reach the disk.
    store->Save();
    const int folded = dataSyncs.load();
    EXPECT_GT(folded, before);
    // One more set and save show that syncing continues after the first time and does not fall
    // back to the new store's shortcut.
    store->Set("gold", 6);
    store->Save();
    EXPECT_GT(dataSyncs.load(), folded) << "an old store's checkpoint is synced";
    store.reset();
    ExpectSameValue(SqlitePrefsStore::Open(file_)->Get("gold"), 6);
    EXPECT_TRUE(log_.lines().empty()) << log_.Text();
}

// A link could lead the store's writes to a database outside the data folder.
TEST_F(SqlitePrefsStoreTest, AStoreOrLogThatIsALinkIsNotFollowed) {
    // The first round puts the link in place of the database file, the second in place of its
    // write-ahead log.
    for (const char* suffix : {"", "-wal"}) {
        SCOPED_TRACE(suffix);
        const test::TempFolder folder;
        const fs::path file = folder.path() / "prefs.db";
        const fs::path outside = folder.path() / "outside.db";
        // The temporary store closes at the end of this statement, so the bytes read next are
        // those of a finished file.
        SqlitePrefsStore::Open(outside)->Set("gold", 1);
        const std::string before = ReadBytes(outside);
        if (*suffix == 0) {
            fs::create_symlink(outside, file);
        } else {
            fs::create_symlink(WithSuffix(outside, suffix), WithSuffix(file, suffix));
        }
        log_.Clear();

        auto store = SqlitePrefsStore::Open(file);
        // This goes to the store in memory that replaces the refused file. Following the link
        // would have changed the outside value from 1 to 2.
        store->Set("gold", 2);
        EXPECT_TRUE(Logged(log_, LogLevel::Error, "symbolic link"));
        EXPECT_TRUE(Logged(log_, LogLevel::Error, "in memory"));
        EXPECT_EQ(ReadBytes(outside), before);
        ExpectSameValue(SqlitePrefsStore::Open(outside)->Get("gold"), 1);
    }
}

TEST_F(SqlitePrefsStoreTest, EarlierDamagedCopiesAreNeverOverwritten) {
    WriteBytes(file_, std::string(4096, 'a'));
    // The log belongs to the database beside it, so it must be moved along and receive the same
    // number.
    WriteBytes(WithSuffix(file_, "-wal"), std::string(100, 'w'));
    // Opening is what moves the bad file aside. Resetting at once closes the fresh store, so its
    // file can be overwritten for the second round.
    SqlitePrefsStore::Open(file_).reset();
    // With .damaged-1 already taken, this second bad file must become .damaged-2 and leave the
    // first copy as it was.
    WriteBytes(file_, std::string(4096, 'b'));
    SqlitePrefsStore::Open(file_).reset();

    EXPECT_EQ(ReadBytes(WithSuffix(file_, ".damaged-1")), std::string(4096, 'a'));
    EXPECT_EQ(ReadBytes(WithSuffix(file_, ".damaged-1-wal")), std::string(100, 'w'));
    EXPECT_EQ(ReadBytes(WithSuffix(file_, ".damaged-2")), std::string(4096, 'b'));
}

TEST_F(SqlitePrefsStoreTest, UnusableFileIsLeftAloneAndTheRunKeepsPreferencesInMemory) {
    struct Case {
        const char* name;
        fs::path file;
        // Runs on a raw connection that stays open for the whole round and can therefore hold a
        // lock against the store.
        std::function<void(RawDatabase&)> hold;
    };
    // A regular file where the path needs a folder, so the database below it cannot be created.
    const fs::path blocker = folder_.path() / "not a folder";
    WriteBytes(blocker, "file");
    const std::vector<Case> cases{
        {"folder is a file", blocker / "prefs.db", [](RawDatabase&) {}},
        {"locked by another process", file_,
         [](RawDatabase& raw) {
             raw.Execute("PRAGMA locking_mode = EXCLUSIVE");
             raw.Execute("CREATE TABLE other (x)");
         }},
    };
    // Opened ahead, a store that cannot be made is found again, and logged, at its first call.
    for (const bool ahead : {false, true})
        for (const Case& unusable : cases) {
            SCOPED_TRACE(std::string(unusable.name) + (ahead ? ", opened ahead" : ""));
            log_.Clear();
            // Declared before the store and so destroyed after it, which keeps the lock in place
            // while the store is used.
            RawDatabase raw(unusable.file);
            unusable.hold(raw);

            auto store = ahead ? SqlitePrefsStore::OpenAhead(unusable.file, kShortLockTimeout)
                               : SqlitePrefsStore::Open(unusable.file, kShortLockTimeout);
            // The caller sees no failure: the value is accepted and read back from memory for the
            // rest of the run.
            store->Set("gold", 9);
            ExpectSameValue(store->Get("gold"), 9);
            EXPECT_TRUE(Logged(log_, LogLevel::Error, "in memory"));
            // A file that is locked or cannot be reached is not damaged, and moving it aside would
            // take it from whoever is using it.
            EXPECT_FALSE(fs::exists(WithSuffix(unusable.file, ".damaged-1")));
        }
    // The other connection's table is still there and still empty, so the store changed nothing in
    // the locked file.
    EXPECT_EQ(RawDatabase(file_).Rows("SELECT count(*) FROM other"),
              (std::vector<std::vector<std::string>>{{"0"}}));
}

TEST_F(SqlitePrefsStoreTest, MalformedEntryReadsAsMissingWithAWarning) {
    // Creates the file with the store's own table, which the raw inserts below need.
    SqlitePrefsStore::Open(file_).reset();
    {
        RawDatabase raw(file_);
        // Each row has a type code that disagrees with its value, is unknown or is not a number.
        // 1099511627776 is 2 to the power of 40, which a 32-bit int cannot hold, so it has to
        // count as malformed and not be cut down.
        ASSERT_EQ(raw.Execute(
                      "INSERT INTO prefs VALUES ('int as text', 0, 'x'), ('int too wide', 0, 1099511627776), "
                      "('float as text', 1, 'x'), ('text as int', 2, 5), ('unknown type', 9, 5), "
                      "('type as text', 'int', 5)"),
                  SQLITE_OK);
    }
    auto store = SqlitePrefsStore::Open(file_);
    for (const char* key :
         {"int as text", "int too wide", "float as text", "text as int", "unknown type", "type as text"}) {
        SCOPED_TRACE(key);
        // Cleared just before the read, so the warning has to come from this Get and not from the
        // opening or another key.
        log_.Clear();
        EXPECT_FALSE(store->Get(key).has_value());
        EXPECT_TRUE(Logged(log_, LogLevel::Warning, key));
    }
}

// Reads come from the store's copy of the table: a change the file refused leaves the copy as the file is.
TEST_F(SqlitePrefsStoreTest, AChangeTheFileRefusedLeavesWhatIsReadAsItIs) {
    struct Case {
        const char* name;
        std::function<void(PrefsStore&)> change;
    };
    const std::vector<Case> cases{
        {"set", [](PrefsStore& store) { store.Set("gold", 2); }},
        {"delete", [](PrefsStore& store) { store.Delete("gold"); }},
        {"delete all", [](PrefsStore& store) { store.DeleteAll(); }},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.name);
        log_.Clear();
        auto store = SqlitePrefsStore::Open(file_, kShortLockTimeout);
        store->Set("gold", 1);
        store->Set("hero", std::string("Ash"));
        RawDatabase writer(file_);
        // BEGIN IMMEDIATE takes SQLite's write lock at once. The store's change then waits out its
        // 20 milliseconds and is refused.
        ASSERT_EQ(writer.Execute("BEGIN IMMEDIATE"), SQLITE_OK);

        refused.change(*store);
        EXPECT_TRUE(Logged(log_, LogLevel::Error, "Could not"));
        // Were the copy changed before the file accepted the write, this would read 2 or nothing,
        // while the file still held 1.
        ExpectSameValue(store->Get("gold"), 1);
        ExpectSameValue(store->Get("hero"), std::string("Ash"));
        writer.Execute("ROLLBACK");
        store.reset();
        // Reads through a new store, whose copy comes from the file, to show that file and copy
        // agreed after the refusal.
        ExpectSameValue(SqlitePrefsStore::Open(file_)->Get("gold"), 1);
    }
}

TEST_F(SqlitePrefsStoreTest, FailedSetIsLoggedAndKeepsTheStoredValue) {
    auto store = SqlitePrefsStore::Open(file_, kShortLockTimeout);
    store->Set("gold", 1);
    RawDatabase writer(file_);
    ASSERT_EQ(writer.Execute("BEGIN IMMEDIATE"), SQLITE_OK);

    store->Set("gold", 2);
    // The message has to name the key, so that a lost setting can be identified from the log.
    EXPECT_TRUE(Logged(log_, LogLevel::Error, "gold"));
    ExpectSameValue(store->Get("gold"), 1);

    writer.Execute("ROLLBACK");
    // A refused write does not put the store out of use. Once the lock is gone, the next set
    // succeeds.
    store->Set("gold", 3);
    ExpectSameValue(store->Get("gold"), 3);
}

}  // namespace
}  // namespace fern::platform
