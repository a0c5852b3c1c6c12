#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/scratch_folder.h"

#ifndef FERN_RUNNER_PATH
#error "the first-frame benchmark is built with FERN_RUNNER_PATH"
#endif

namespace fern {
namespace {

using Clock = std::chrono::steady_clock;

// A runner to time: where it is, the options that take it straight into stage 1's battle for one frame,
// and the log line its first frame of the battle scene ends with.
struct TimedRunner {
    std::string path;
    std::vector<std::string> options;
    std::string firstFrameLine;
};

std::vector<std::string> Words(const char* text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// This tree's runner; its runner logs this line once the first frame has run and the battle waits.
TimedRunner ThisTree() {
    return {FERN_RUNNER_PATH,
            {"--scene", "BattleScene", "--stage", "1", "--frames", "1"},
            "The battle waits for input"};
}

// The runner of another tree, read beside this one's: FERN_BENCH_BEFORE names it, FERN_BENCH_BEFORE_OPTIONS
// and FERN_BENCH_BEFORE_LINE say how it is started and what its first frame logs last (the defaults fit
// the trees that had no --scene: stage 1 loads the battle scene, whose first frame starts the first wave).
std::optional<TimedRunner> BeforeTree() {
    const char* path = std::getenv("FERN_BENCH_BEFORE");
    if (!path || !*path) return std::nullopt;
    const char* options = std::getenv("FERN_BENCH_BEFORE_OPTIONS");
    const char* line = std::getenv("FERN_BENCH_BEFORE_LINE");
    return TimedRunner{path, Words(options && *options ? options : "--stage 1 --frames 1"),
                       line && *line ? line : "Wave 1 of 2"};
}

int Rounds() {
    const char* rounds = std::getenv("FERN_BENCH_ROUNDS");
    const int value = rounds ? std::atoi(rounds) : 0;
    return value > 0 ? value : 25;
}

// Opens a terminal pair; the runner writes its log to the far end. A terminal, not a pipe, so its standard
// output is line-buffered and each line arrives as it is logged, the same for any tree.
int OpenTerminal(std::string& farEnd) {
    const int near = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (near < 0) return -1;
    if (::grantpt(near) != 0 || ::unlockpt(near) != 0) {
        ::close(near);
        return -1;
    }
    farEnd = ::ptsname(near);
    return near;
}

// Starts the runner on a fresh data folder and returns the seconds from just before its start to the moment
// its first-frame line arrives; the run is then let finish (its exit is not timed). Empty if the line never
// came or the runner failed.
std::optional<double> TimeToFirstFrame(const TimedRunner& runner, const bench::ScratchFolder& data) {
    data.Clear();
    std::string farEnd;
    const int near = OpenTerminal(farEnd);
    if (near < 0) return std::nullopt;
    std::vector<std::string> words{"fernhollow"};
    words.insert(words.end(), runner.options.begin(), runner.options.end());
    words.insert(words.end(), {"--data", data.text()});
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const Clock::time_point start = Clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        const int terminal = ::open(farEnd.c_str(), O_WRONLY | O_NOCTTY);
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (terminal < 0 || quiet < 0) ::_exit(127);
        ::dup2(terminal, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        ::execv(runner.path.c_str(), argv.data());
        ::_exit(127);
    }
    std::optional<double> seconds;
    std::string log;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(near, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        // The far end reports an error once the runner has closed it by exiting.
        if (got <= 0) break;
        if (!seconds) {
            log.append(buffer, static_cast<std::size_t>(got));
            if (log.find(runner.firstFrameLine) != std::string::npos)
                seconds = std::chrono::duration<double>(Clock::now() - start).count();
        }
    }
    ::close(near);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return seconds;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Least(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

// The runner from its process start to the end of its first frame of the battle scene (stage 1 straight in),
// by the wall clock, on a fresh data folder each run: the median of the rounds is the figure. With
// FERN_BENCH_BEFORE the other tree's runner is started in turn with this one's, round by round, so both
// see the same machine, and the ratio of the medians is reported.
void BM_StartToFirstFrame(benchmark::State& state) {
    const TimedRunner now = ThisTree();
    const std::optional<TimedRunner> before = BeforeTree();
    const bench::ScratchFolder data("first-frame");
    std::vector<double> nowTimes;
    std::vector<double> beforeTimes;
    for (auto _ : state) {
        for (int round = 0; round < Rounds(); ++round) {
            // Which goes first alternates, so neither always starts on the caches the other left.
            for (int turn = 0; turn < 2; ++turn) {
                const bool nowTurn = (turn == 0) == (round % 2 == 0);
                if (!nowTurn && !before) continue;
                const std::optional<double> seconds = TimeToFirstFrame(nowTurn ? now : *before, data);
                if (!seconds) {
                    state.SkipWithError(
                        ((nowTurn ? now : *before).path + " did not log its first frame").c_str());
                    return;
                }
                (nowTurn ? nowTimes : beforeTimes).push_back(*seconds * 1e3);
            }
        }
    }
    state.counters["median_ms"] = Median(nowTimes);
    state.counters["least_ms"] = Least(nowTimes);
    if (!before) return;
    state.counters["before_median_ms"] = Median(beforeTimes);
    state.counters["before_least_ms"] = Least(beforeTimes);
    state.counters["ratio"] = Median(nowTimes) / Median(beforeTimes);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace fern
