#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/support/runner_process.h"
#include "bench/support/scratch_folder.h"
#include "content/content_data.h"

namespace fern {
namespace {

// Reading and checking every data file of the content folder, as the runner does once at boot (goal: at
// most 2 ms). By the wall clock: helper threads parse files while the caller loads them.
void BM_ReadContentData(benchmark::State& state) {
    const std::filesystem::path folder = content::ContentData::DefaultFolder();
    for (auto _ : state) {
        content::ContentData::ReadResult read = content::ContentData::Read(folder);
        if (!read.data) state.SkipWithError(read.error.c_str());
        benchmark::DoNotOptimize(read.data);
    }
}
BENCHMARK(BM_ReadContentData)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole boot beside it: the runner as its own process, from exec to exit with no frame run, on a fresh
// data folder.
void BM_RunnerBoot(benchmark::State& state) {
    const bench::ScratchFolder data("boot");
    for (auto _ : state) {
        state.PauseTiming();
        data.Clear();
        state.ResumeTiming();
        if (!bench::RunRunnerProcess({"--frames", "0", "--quiet", "--data", data.text()}).ok())
            state.SkipWithError("the runner failed");
    }
}
BENCHMARK(BM_RunnerBoot)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace fern
