#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/persistence/save_files.h"

namespace fern::platform {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 10;
constexpr int kWritesPerRound = 1000;

double Mean(const std::vector<double>& values) {
    double sum = 0.0;
    for (double value : values)
        sum += value;
    return sum / static_cast<double>(values.size());
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// The least a replacing write can do: the same bytes into a file beside the target, then a rename over it,
// with no sync.
void RawWriteAndRename(const std::string& temporary, const std::string& target, int value) {
    const std::string text = std::to_string(value) + "\n";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (::write(fd, text.data(), text.size()) < 0) ::unlink(temporary.c_str());
    ::close(fd);
    ::rename(temporary.c_str(), target.c_str());
}

void TimeRound(int round, const std::function<void(int)>& write, std::vector<double>& out) {
    for (int i = 0; i < kWritesPerRound; ++i) {
        const auto start = Clock::now();
        write(round * kWritesPerRound + i);
        out.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
}

// A save (written and renamed on the caller's thread, synced by the sync thread) against a raw write and
// rename of the same bytes in the same folder, in rounds that alternate between the two so that machine
// noise falls on both alike. The saves' syncs are waited for outside the timing before each raw round, so
// the raw writes never share the disk with them; the saves do.
void SaveAgainstRawWriteAndRename(benchmark::State& state) {
    Log::SetSink([](LogLevel, std::string_view) {});
    const fs::path folder = fs::temp_directory_path() / ("fern-bench-saves-" + std::to_string(::getpid()));
    for (auto _ : state) {
        fs::create_directories(folder);
        SaveFiles::SetRoot(folder);
        const std::string temporary = (folder / ".raw.tmp").string();
        const std::string target = (folder / "raw").string();
        std::vector<double> saves;
        std::vector<double> raws;
        // Which of the two goes first alternates too.
        for (int round = 0; round < kRounds; ++round) {
            if (round % 2 == 1)
                TimeRound(
                    round, [&](int value) { RawWriteAndRename(temporary, target, value); }, raws);
            TimeRound(
                round, [](int value) { SaveFiles::Save("coins", value); }, saves);
            SaveFiles::Flush();
            if (round % 2 == 0)
                TimeRound(
                    round, [&](int value) { RawWriteAndRename(temporary, target, value); }, raws);
        }
        ResetStatics();
        fs::remove_all(folder);

        state.counters["save_mean_us"] = Mean(saves);
        state.counters["save_p99_us"] = Percentile(saves, 0.99);
        state.counters["raw_mean_us"] = Mean(raws);
        state.counters["raw_p99_us"] = Percentile(raws, 0.99);
        state.counters["save_vs_raw"] = Mean(saves) / Mean(raws);
    }
}
BENCHMARK(SaveAgainstRawWriteAndRename)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fern::platform
