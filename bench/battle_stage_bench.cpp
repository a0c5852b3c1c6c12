#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/auto_button.h"
#include "app/battle_log.h"
#include "bench/support/allocation_count.h"
#include "bench/support/runner_process.h"
#include "bench/support/scratch_folder.h"
#include "content/content_registry.h"
#include "content/stage_table.h"
#include "core/hero_type.h"
#include "core/keys.h"
#include "platform/base/application.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/statics.h"
#include "platform/objects/engine.h"
#include "platform/persistence/memory_prefs_store.h"
#include "platform/persistence/player_prefs.h"
#include "platform/persistence/prefs_store.h"
#include "platform/persistence/save_files.h"
#include "platform/persistence/sqlite_prefs_store.h"
#include "platform/time/time.h"

namespace fern {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kStage = 1;
// A stage that has not ended after this much game time is started again.
constexpr int kLongestStageFrames = 60 * 60 * 30;

// The battle scene on stage 1 in auto mode, as the runner plays it with --quiet: a game's data with the
// four heroes in the formation (preferences in memory, save files in a scratch folder), auto battle
// pressed at the first player phase.
class StageRun {
public:
    StageRun() {
        platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
        std::filesystem::create_directories(folder_.path());
        content::ContentRegistry::RegisterAll();
        Start();
    }
    StageRun(const StageRun&) = delete;
    StageRun& operator=(const StageRun&) = delete;
    ~StageRun() {
        engine_.reset();
        platform::ResetStatics();
    }

    // From a fresh game again, up to the first player phase with auto battle on.
    void Start() {
        Reset();
        Load();
    }

    // A fresh game's data and a new engine, with nothing loaded yet.
    void Reset() {
        engine_.reset();
        platform::ResetStatics();
        platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
        folder_.Clear();
        std::filesystem::create_directories(folder_.path());
        platform::Application::SetPersistentDataPath(folder_.text());
        platform::SaveFiles::SetRoot(folder_.path());
        platform::PlayerPrefs::Use(std::make_unique<platform::MemoryPrefsStore>());
        SaveFullParty();
        platform::Random::InitState(1);
        engine_ = std::make_unique<platform::Engine>();
        engine_->SetFrameTime(kFrame);
    }

    // The battle scene loaded and played up to the first player phase, where auto battle is pressed.
    void Load() {
        content::StageTable::Enter(*content::StageTable::Find(kStage));
        platform::GameObject* watcher = platform::GameObject::Create("BenchBattleLog");
        platform::DontDestroyOnLoad(watcher);
        log_ = watcher->AddComponent<app::BattleLog>();
        engine_->LoadScene(core::Keys::battleSceneName);
        frames_ = 0;
        while (!log_->PlayerPhaseSeen() && frames_ < kLongestStageFrames)
            Step();
        app::AutoButton::Press();
    }

    // Another scene, loaded in the next frame.
    void LoadScene(std::string_view scene) {
        engine_->LoadScene(std::string(scene));
        frames_ = 0;
    }

    // All four heroes in the formation, as a game some way in has them.
    static void SaveFullParty() {
        int slot = 0;
        for (const auto& hero : platform::EnumNames<core::HeroType>::members())
            platform::PlayerPrefs::SetString(core::Keys::FormationSlot(slot++), std::string(hero.name));
        platform::PlayerPrefs::SetInt(core::Keys::defaultMemberGivenKey, 1);
    }

    void Step() {
        engine_->Step();
        ++frames_;
    }
    bool Over() const { return log_->Over() || frames_ >= kLongestStageFrames; }
    int frames() const { return frames_; }

private:
    bench::ScratchFolder folder_{"stage"};
    std::unique_ptr<platform::Engine> engine_;
    platform::Ref<app::BattleLog> log_;
    int frames_ = 0;
};

// The map opens stage 1 once stage 0 is cleared at tier 0, as its chest being opened stores it.
void OpenStageOne(const std::filesystem::path& data) {
    std::filesystem::create_directories(data);
    std::unique_ptr<platform::PrefsStore> store = platform::SqlitePrefsStore::Open(data / "prefs.sqlite");
    store->Set(core::Keys::StageRecordCleared(0, 0), 1);
    store->Save();
}

// The runner playing stage 1 in auto mode as its own process: its peak resident memory. A child's peak
// counts what it shared with this process when it was forked, so this runs first, while this process is
// still small.
void BM_RunnerPeakMemory(benchmark::State& state) {
    const bench::ScratchFolder data("runner");
    long peakKb = 0;
    for (auto _ : state) {
        data.Clear();
        OpenStageOne(data.path());
        const bench::RunnerExit exit =
            bench::RunRunnerProcess({"--stage", "1", "--auto", "--quiet", "--data", data.text()});
        if (!exit.ok()) state.SkipWithError("the runner failed");
        peakKb = std::max(peakKb, exit.usage.ru_maxrss);
    }
    state.counters["peak_MB"] = benchmark::Counter(static_cast<double>(peakKb) / 1024.0);
}
BENCHMARK(BM_RunnerPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

// The runner's options for the scripted run: FERN_BENCH_RUN (words split at blanks) when set, else a new
// player's first session, the script the project ships, played to its last line as the README's first
// command plays it.
std::vector<std::string> ScriptedRunOptions() {
    std::vector<std::string> words;
    const char* given = std::getenv("FERN_BENCH_RUN");
    std::istringstream text(given
                                ? std::string(given)
                                : "--script " + std::string(FERN_SOURCE_DIR) + "/examples/first_session.txt");
    for (std::string word; text >> word;)
        words.push_back(word);
    return words;
}

// The frames a run's log says it ran ("Stopped after N frames").
int FramesRun(const std::string& log) {
    constexpr std::string_view kStopped = "Stopped after ";
    const std::size_t at = log.rfind(kStopped);
    return at == std::string::npos ? 0 : std::atoi(log.c_str() + at + kStopped.size());
}

// A scripted run as its own process, from its start to its exit, by the wall clock, with its log read as a
// terminal would: "game_seconds_per_second" is the game time it covers (its frames at 60 a second) over
// that wall time (goal: at least 1,000), "peak_MB" its peak resident memory (goal: at most 48 MB). Right
// after the peak-memory row, while this process is still small: a child's peak counts it.
void BM_ScriptedRun(benchmark::State& state) {
    const bench::ScratchFolder data("scripted");
    std::vector<std::string> words{"fernhollow", "--data", data.text()};
    for (std::string& option : ScriptedRunOptions())
        words.push_back(std::move(option));
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    long peakKb = 0;
    for (auto _ : state) {
        data.Clear();
        int out[2];
        if (::pipe(out) != 0) state.SkipWithError("no pipe");
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::dup2(out[1], STDERR_FILENO);
            ::close(out[0]);
            ::execv(FERN_RUNNER_PATH, argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        std::string log;
        char buffer[65536];
        for (ssize_t got = 0; (got = ::read(out[0], buffer, sizeof buffer)) > 0;)
            log.append(buffer, static_cast<std::size_t>(got));
        ::close(out[0]);
        int status = 0;
        rusage usage{};
        ::wait4(child, &status, 0, &usage);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(wall);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the scripted run failed");
        wallSeconds += wall;
        gameSeconds += static_cast<double>(FramesRun(log)) * static_cast<double>(kFrame);
        peakKb = std::max(peakKb, usage.ru_maxrss);
    }
    state.counters["game_seconds_per_second"] = benchmark::Counter(gameSeconds / wallSeconds);
    state.counters["game_seconds_per_run"] =
        benchmark::Counter(gameSeconds / static_cast<double>(state.iterations()));
    state.counters["peak_MB"] = benchmark::Counter(static_cast<double>(peakKb) / 1024.0);
}
BENCHMARK(BM_ScriptedRun)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The runner from its process start to the first frame of the battle scene (stage 1 straight in, one frame,
// then its exit), by the wall clock, with a fresh data folder each run; the median of the repetitions is the
// figure.
void BM_RunnerStartToFirstFrame(benchmark::State& state) {
    const bench::ScratchFolder data("start");
    for (auto _ : state) {
        data.Clear();
        const auto start = std::chrono::steady_clock::now();
        const bench::RunnerExit exit = bench::RunRunnerProcess(
            {"--scene", "BattleScene", "--stage", "1", "--frames", "1", "--quiet", "--data", data.text()});
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!exit.ok()) state.SkipWithError("the runner failed");
    }
}
BENCHMARK(BM_RunnerStartToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(30)
    ->ReportAggregatesOnly(true);

// One frame of the battle scene in the middle of a fight: four heroes, the stage's enemies, the HUD,
// tweens and effects. A stage that ends is started again outside the timing.
void BM_BattleFrameStage1(benchmark::State& state) {
    StageRun run;
    long made = 0;
    long frames = 0;
    for (auto _ : state) {
        if (run.Over()) {
            state.PauseTiming();
            run.Start();
            state.ResumeTiming();
        }
        const long before = bench::AllocationCount();
        run.Step();
        made += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(frames));
}
BENCHMARK(BM_BattleFrameStage1)->Unit(benchmark::kMicrosecond);

// One frame of the home scene as the player first sees it: every panel of the home menu built, the settings,
// toast, prompts and later screens hidden, the currency labels and anchors watching. Read against the
// battle frame of the same run.
void BM_HomeFrame(benchmark::State& state) {
    StageRun run;
    run.Reset();
    run.LoadScene(core::Keys::homeSceneName);
    for (int i = 0; i < 60; ++i)
        run.Step();
    long made = 0;
    long frames = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        run.Step();
        made += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(frames));
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMicrosecond);

// The runner started as its own process on a scene, to the end of that scene's first frame and the
// process's exit, by the wall clock, on a fresh data folder: what a player waits for from launch to the
// scene, less the splash's and the title's own seconds. The home scene is read against the title's.
void BootToScene(benchmark::State& state, std::string_view scene) {
    const bench::ScratchFolder data("boot-" + std::string(scene));
    for (auto _ : state) {
        state.PauseTiming();
        data.Clear();
        state.ResumeTiming();
        const bench::RunnerExit exit =
            bench::RunRunnerProcess({"--scene", scene, "--frames", "1", "--quiet", "--data", data.text()});
        if (!exit.ok()) state.SkipWithError("the runner failed");
    }
}

void BM_BootToTitle(benchmark::State& state) {
    BootToScene(state, "TitleScene");
}
BENCHMARK(BM_BootToTitle)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BootToHome(benchmark::State& state) {
    BootToScene(state, "HomeScene");
}
BENCHMARK(BM_BootToHome)->Unit(benchmark::kMillisecond)->UseRealTime();

// A whole stage in auto mode, from the scene load to the end of the victory or defeat sequence:
// "game_seconds_per_second" is how much faster than real time it simulates, by the wall clock (disk waits
// count). The fresh game's data and engine are made outside the timing.
void BM_WholeStageAuto(benchmark::State& state) {
    StageRun run;
    double gameSeconds = 0.0;
    std::chrono::steady_clock::duration wall{};
    for (auto _ : state) {
        state.PauseTiming();
        run.Reset();
        state.ResumeTiming();
        const auto begun = std::chrono::steady_clock::now();
        run.Load();
        while (!run.Over())
            run.Step();
        // The stage's last saves are on disk before the clock stops, as the next scene load would have them.
        platform::SaveFiles::Flush();
        wall += std::chrono::steady_clock::now() - begun;
        gameSeconds += static_cast<double>(run.frames()) * static_cast<double>(kFrame);
    }
    state.counters["game_seconds_per_second"] =
        benchmark::Counter(gameSeconds / std::chrono::duration<double>(wall).count());
    state.counters["game_seconds_per_stage"] =
        benchmark::Counter(gameSeconds / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WholeStageAuto)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fern
