/*
 * Measures what one small preference write costs through the store, with a hand-written SQLite
 * upsert as the yardstick. TimeRound drives either side through a callback, gives both the same
 * keys and values, and adds one microsecond sample per write to a Latencies. Save and Checkpoint
 * run between rounds, outside the clock. Both databases are closed and their files deleted before
 * the means and percentiles become counters.
 */
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/persistence/sqlite_prefs_store.h"

namespace fern::platform {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Keep this a multiple of kWritesPerRound: the round count is an integer division, 100000 / 10000
// = 10, and a remainder would be left out.
constexpr int kWrites = 100000;
// Writes between two checkpoints, as between two scene loads; keeps the log a few tens of megabytes.
constexpr int kWritesPerRound = 10000;
constexpr int kKeys = 100;

// One sample per write, in microseconds. Both methods need at least one: with none, Mean divides
// zero by zero and Percentile's size() - 1 wraps round.
struct Latencies {
    std::vector<double> micros;

    double Mean() const {
        double sum = 0.0;
        for (double value : micros)
            sum += value;
        return sum / static_cast<double>(micros.size());
    }
    double Percentile(double fraction) const {
        std::vector<double> sorted = micros;
        std::sort(sorted.begin(), sorted.end());
        // The index is cut down, not rounded: 0.999 of 100,000 samples gives 0.999 * 99999 =
        // 99899.001, so element 99899, with 100 samples after it.
        const auto at = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1));
        return sorted[at];
    }
};

fs::path BenchFile(const char* name) {
    return fs::temp_directory_path() / ("fernhollow-bench-" + std::to_string(::getpid()) + "-" + name);
}

void RemoveDatabase(const fs::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(file.string() + suffix);
}

// The same table, settings and upsert as the store, written straight through the SQLite C interface.
class RawUpsert {
public:
    explicit RawUpsert(const fs::path& file) {
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
        sqlite3_exec(db_, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        sqlite3_exec(db_,
                     "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
                     "WITHOUT ROWID",
                     nullptr, nullptr, nullptr);
        // Turns automatic checkpoints off, so no timed Set pays for one; Checkpoint does that work
        // between rounds.
        sqlite3_wal_autocheckpoint(db_, 0);
        // Compiled once and reused by every Set. The table must exist first, since preparing looks
        // it up.
        sqlite3_prepare_v2(db_,
                           "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                           "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                           -1, &upsert_, nullptr);
    }
    RawUpsert(const RawUpsert&) = delete;
    RawUpsert& operator=(const RawUpsert&) = delete;
    ~RawUpsert() {
        sqlite3_finalize(upsert_);
        sqlite3_close_v2(db_);
    }

    void Set(const std::string& key, int value) {
        // SQLITE_STATIC makes SQLite keep the pointer rather than a copy, so key must stay alive
        // through the step; clearing the bindings below drops the pointer before returning.
        sqlite3_bind_text64(upsert_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_int64(upsert_, 2, 0);
        sqlite3_bind_int(upsert_, 3, value);
        // No transaction is open, so each step commits on its own. The reset must follow before
        // the statement can be bound again.
        sqlite3_step(upsert_);
        sqlite3_reset(upsert_);
        sqlite3_clear_bindings(upsert_);
    }
    void Checkpoint() {
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

// Times one round of writes, each on its own, into `out`.
void TimeRound(const std::vector<std::string>& keys, int round,
               const std::function<void(const std::string&, int)>& set, Latencies& out) {
    for (int i = 0; i < kWritesPerRound; ++i) {
        // Numbers run on across rounds: round 3, i = 42 gives 30042, written to key 42.
        const int n = round * kWritesPerRound + i;
        const std::string& key = keys[static_cast<std::size_t>(n % kKeys)];
        const auto start = Clock::now();
        set(key, n);
        // The clock is read before push_back runs, so growth of the vector stays out of the
        // sample.
        out.micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
}

// 100,000 preference writes through the store against the same writes as a raw SQLite upsert, in rounds
// that alternate between the two so that machine noise falls on both alike.
void PreferenceWriteAgainstRawUpsert(benchmark::State& state) {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i)
        keys.push_back("Key" + std::to_string(i));
    for (auto _ : state) {
        const fs::path storeFile = BenchFile("store.sqlite");
        const fs::path rawFile = BenchFile("raw.sqlite");
        Latencies storeTimes;
        Latencies rawTimes;
        {
            std::unique_ptr<PrefsStore> store = SqlitePrefsStore::Open(storeFile);
            RawUpsert raw(rawFile);
            for (int round = 0; round < kWrites / kWritesPerRound; ++round) {
                TimeRound(
                    keys, round, [&](const std::string& key, int value) { store->Set(key, value); },
                    storeTimes);
                TimeRound(
                    keys, round, [&](const std::string& key, int value) { raw.Set(key, value); }, rawTimes);
                store->Save();
                raw.Checkpoint();
            }
        }
        RemoveDatabase(storeFile);
        RemoveDatabase(rawFile);

        const double storeMean = storeTimes.Mean();
        state.counters["store_mean_us"] = storeMean;
        state.counters["store_p99.9_us"] = storeTimes.Percentile(0.999);
        state.counters["raw_mean_us"] = rawTimes.Mean();
        state.counters["raw_p99.9_us"] = rawTimes.Percentile(0.999);
        state.counters["mean_vs_raw"] = storeMean / rawTimes.Mean();
        state.counters["p99.9_vs_mean"] = storeTimes.Percentile(0.999) / storeMean;
    }
}
// One iteration already holds every write, and a second would overwrite the counters.
BENCHMARK(PreferenceWriteAgainstRawUpsert)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fern::platform
