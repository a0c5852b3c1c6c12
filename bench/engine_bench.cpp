/*
 * Times four costs, each figure being one pass of a loop over state: a step with 10,000 idle
 * components, a raise to 100 handlers, a preference write and read, and a step with 10,000 looping
 * coroutines. Setup runs before the loop, so it stays out of the figures. The benchmarks that make
 * objects call ResetStatics, then construct the Engine, then create.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "platform/base/event.h"
#include "platform/base/statics.h"
#include "platform/objects/engine.h"
#include "platform/persistence/memory_prefs_store.h"
#include "platform/persistence/player_prefs.h"
#include "platform/persistence/sqlite_prefs_store.h"

namespace fern::platform {
namespace {

class Idle : public Behaviour {};

void FrameStepWithIdleComponents(benchmark::State& state) {
    ResetStatics();
    Engine engine;
    for (int i = 0; i < 10000; ++i)
        GameObject::Create("Idle")->AddComponent<Idle>();
    // One step before timing keeps first-frame work for the new objects out of the figure.
    engine.Step(1.0f / 60.0f);
    for (auto _ : state)
        engine.Step(1.0f / 60.0f);
}
BENCHMARK(FrameStepWithIdleComponents)->Unit(benchmark::kMicrosecond);

class Listener : public Behaviour {
public:
    int calls = 0;
    void OnSignal(int value) { calls += value; }
};

void RaiseToHundredHandlers(benchmark::State& state) {
    ResetStatics();
    Engine engine;
    Event<int> signal;
    for (int i = 0; i < 100; ++i)
        signal.Add(GameObject::Create("L")->AddComponent<Listener>(), &Listener::OnSignal);
    for (auto _ : state)
        signal.Raise(1);
}
BENCHMARK(RaiseToHundredHandlers)->Unit(benchmark::kMicrosecond);

void PreferenceSetAndGet(benchmark::State& state) {
    // The process id keeps two concurrent runs off the same file.
    const auto file = std::filesystem::temp_directory_path() /
                      ("fernhollow-bench-" + std::to_string(::getpid()) + ".sqlite");
    PlayerPrefs::Use(SqlitePrefsStore::Open(file));
    int value = 0;
    for (auto _ : state) {
        // The value rises each pass (1, 2, 3), so no write repeats the one before.
        PlayerPrefs::SetInt("BenchKey", ++value);
        benchmark::DoNotOptimize(PlayerPrefs::GetInt("BenchKey"));
    }
    PlayerPrefs::Use(std::make_unique<MemoryPrefsStore>());
    // SQLite's write-ahead mode keeps -wal and -shm files beside the database; remove returns
    // false for a missing one.
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(file.string() + suffix);
}
BENCHMARK(PreferenceSetAndGet)->Unit(benchmark::kMicrosecond);

class Looper : public Behaviour {
public:
    // Never finishes, so the same routines are there to resume on every measured step.
    Routine Loop() {
        for (;;)
            co_await WaitForNextFrame{};
    }
};

void TenThousandCoroutinesResumed(benchmark::State& state) {
    ResetStatics();
    Engine engine;
    auto* looper = GameObject::Create("Looper")->AddComponent<Looper>();
    for (int i = 0; i < 10000; ++i)
        looper->StartCoroutine(looper->Loop());
    for (auto _ : state)
        engine.Step(1.0f / 60.0f);
}
BENCHMARK(TenThousandCoroutinesResumed)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fern::platform
