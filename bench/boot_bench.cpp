#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "content/content_data.h"

namespace fern {
namespace {

// Reading and checking every data file of the content folder, as the runner does once at boot (goal: at
// most 2 ms).
void BM_ReadContentData(benchmark::State& state) {
    const std::filesystem::path folder = content::ContentData::DefaultFolder();
    for (auto _ : state) {
        content::ContentData::ReadResult read = content::ContentData::Read(folder);
        if (!read.data) state.SkipWithError(read.error.c_str());
        benchmark::DoNotOptimize(read.data);
    }
}
BENCHMARK(BM_ReadContentData)->Unit(benchmark::kMillisecond);

// The whole boot beside it: the runner as its own process, from exec to exit with no frame run, on a fresh
// data folder.
void BM_RunnerBoot(benchmark::State& state) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("fern-bench-boot-" + std::to_string(::getpid()));
    for (auto _ : state) {
        state.PauseTiming();
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
        state.ResumeTiming();
        const pid_t child = ::fork();
        if (child == 0) {
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
            const std::string folder = data.string();
            ::execl(FERN_RUNNER_PATH, "fernhollow", "--frames", "0", "--quiet", "--data", folder.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the runner failed");
    }
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
}
BENCHMARK(BM_RunnerBoot)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace fern
