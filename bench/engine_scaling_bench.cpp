#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "bench/support/cold_caches.h"
#include "bench/support/scaling_rows.h"
#include "platform/base/event.h"
#include "platform/base/statics.h"
#include "platform/objects/engine.h"
#include "platform/objects/scene_manager.h"

// How the engine's bulk work grows with the number of objects: each figure at 3,000 and at 30,000, so
// the ratio of the two shows whether a cost is linear (10x) or worse. The bulk ones also run at 100,000.
// Destroys and teardowns start from cold caches at every size, as after a stretch of play: 3,000 objects
// just made would still be in a core's cache and 30,000 would not.
namespace fern::platform {
namespace {

class Mortal : public Behaviour {
public:
    int messages = 0;
    void OnDisable() override { ++messages; }
    void OnDestroy() override { ++messages; }
};

// Makes `count` objects with a behaviour (under `parent`, or as roots), lets them start and a physics step
// see them, then times destroying each of them on its own, all in one frame, from cold caches.
void TimeDestroys(benchmark::State& state, Engine& engine, Transform* parent) {
    const auto count = static_cast<int>(state.range(0));
    std::vector<GameObject*> made;
    state.PauseTiming();
    for (int i = 0; i < count; ++i) {
        GameObject* object = GameObject::Create("Mortal");
        if (parent) object->transform()->SetParent(parent, false);
        object->AddComponent<Mortal>();
        made.push_back(object);
    }
    engine.Step();
    engine.Step();
    bench::ColdCaches();
    state.ResumeTiming();
    for (GameObject* object : made)
        Destroy(object);
    engine.Step();
    state.counters["objects"] = static_cast<double>(count);
}

// N root objects.
void DestroyObjectsInOneFrame(benchmark::State& state) {
    ResetStatics();
    Engine engine;
    for (auto _ : state)
        TimeDestroys(state, engine, nullptr);
}
BENCHMARK(DestroyObjectsInOneFrame)
    ->Arg(3000)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Apply(bench::ColdScalingRow);

// N children of one parent that stays.
void DestroyChildrenOfOneParent(benchmark::State& state) {
    ResetStatics();
    Engine engine;
    Transform* parent = GameObject::Create("Parent")->transform();
    for (auto _ : state)
        TimeDestroys(state, engine, parent);
}
BENCHMARK(DestroyChildrenOfOneParent)
    ->Arg(3000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond)
    ->Apply(bench::ColdScalingRow);

// A scene of ten containers with N/10 children each (every child a behaviour), built by one load and
// torn down by the next; the two are timed apart.
void BuildWideScene(int count) {
    for (int c = 0; c < 10; ++c) {
        Transform* container = GameObject::Create("Container")->transform();
        for (int i = 0; i < count / 10; ++i) {
            GameObject* child = GameObject::Create("Child");
            child->transform()->SetParent(container, false);
            child->AddComponent<Mortal>();
        }
    }
}

void SceneTeardown(benchmark::State& state) {
    ResetStatics();
    const auto count = static_cast<int>(state.range(0));
    SceneRegistry::Register("bench-wide", [count] { BuildWideScene(count); });
    SceneRegistry::Register("bench-empty", [] {});
    Engine engine;
    for (auto _ : state) {
        state.PauseTiming();
        SceneManager::LoadScene("bench-wide");
        engine.Step();
        SceneManager::LoadScene("bench-empty");
        bench::ColdCaches();
        state.ResumeTiming();
        engine.Step();
    }
    state.counters["objects"] = static_cast<double>(count);
}
BENCHMARK(SceneTeardown)
    ->Arg(3000)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Apply(bench::ColdScalingRow);

void SceneBuild(benchmark::State& state) {
    ResetStatics();
    const auto count = static_cast<int>(state.range(0));
    SceneRegistry::Register("bench-wide", [count] { BuildWideScene(count); });
    SceneRegistry::Register("bench-empty", [] {});
    Engine engine;
    for (auto _ : state) {
        SceneManager::LoadScene("bench-wide");
        engine.Step();
        state.PauseTiming();
        SceneManager::LoadScene("bench-empty");
        engine.Step();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(count);
}
BENCHMARK(SceneBuild)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond)->Apply(bench::ScalingRow);

class Listener : public Behaviour {
public:
    int calls = 0;
    void OnSignal(int value) { calls += value; }
};

// N handlers of one event removed in the order they were added (the order a scene's teardown disables
// them in).
void UnsubscribeHandlers(benchmark::State& state) {
    ResetStatics();
    Engine engine;
    const auto count = static_cast<int>(state.range(0));
    std::vector<Listener*> listeners;
    for (int i = 0; i < count; ++i)
        listeners.push_back(GameObject::Create("Listener")->AddComponent<Listener>());
    Event<int> signal;
    for (auto _ : state) {
        state.PauseTiming();
        for (Listener* listener : listeners)
            signal.Add(listener, &Listener::OnSignal);
        state.ResumeTiming();
        for (Listener* listener : listeners)
            signal.Remove(listener, &Listener::OnSignal);
    }
    state.counters["handlers"] = static_cast<double>(count);
}
BENCHMARK(UnsubscribeHandlers)
    ->Arg(3000)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Apply(bench::ScalingRow);

class Worker : public Behaviour {
public:
    int ticks = 0;
    Routine Work() {
        for (;;) {
            co_await WaitForSeconds{1.0f};
            ++ticks;
        }
    }
    void Report() { ++ticks; }
    static void RegisterMethods(MethodTable& table) { table.Method("Report", &Worker::Report); }
};

// N objects each with a routine and a delayed call; one object's are stopped, cancelled and started
// again: the cost should not depend on how many others there are.
void StopOneObjectsRoutinesAmongMany(benchmark::State& state) {
    ResetStatics();
    Engine engine;
    const auto count = static_cast<int>(state.range(0));
    std::vector<Worker*> workers;
    for (int i = 0; i < count; ++i) {
        workers.push_back(GameObject::Create("Worker")->AddComponent<Worker>());
        workers.back()->StartCoroutine(workers.back()->Work());
        workers.back()->Invoke("Report", 100.0f);
    }
    engine.Step();
    std::size_t next = 0;
    long stopped = 0;
    for (auto _ : state) {
        Worker* worker = workers[next];
        next = (next + 1) % workers.size();
        worker->StopAllCoroutines();
        worker->CancelInvoke();
        worker->StartCoroutine(worker->Work());
        worker->Invoke("Report", 100.0f);
        // Frames now and then, untimed, clear out what was stopped, as the game's frames would.
        if (++stopped % 256 == 0) {
            state.PauseTiming();
            engine.Step();
            state.ResumeTiming();
        }
    }
    state.counters["objects"] = static_cast<double>(count);
}
BENCHMARK(StopOneObjectsRoutinesAmongMany)
    ->Arg(3000)
    ->Arg(30000)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(bench::ScalingRow);

// A scene of `count` objects, each with a behaviour, in groups of a hundred under containers (so objects
// made at run time land in the middle of the scene order, not only at its end). How many children one
// parent has is the row of its own above.
class ChangingScene {
public:
    explicit ChangingScene(int count) {
        for (int c = 0; c < count / 100; ++c)
            containers_.push_back(GameObject::Create("Container")->transform());
        for (int i = 0; i < count; ++i)
            objects_.emplace_back(Make());
        engine_.Step();
        engine_.Step();
    }

    GameObject* Make() {
        GameObject* object = GameObject::Create("Idle");
        object->transform()->SetParent(containers_[random_() % containers_.size()], false);
        object->AddComponent<Mortal>();
        return object;
    }
    // Ten objects from anywhere in the scene, replaced by new ones.
    void DestroyTen() {
        for (int i = 0; i < 10; ++i) {
            const std::size_t at = random_() % objects_.size();
            Destroy(objects_[at].get());
            objects_[at] = objects_.back();
            objects_.pop_back();
        }
    }
    void ReplaceTen() {
        for (int i = 0; i < 10; ++i)
            objects_.emplace_back(Make());
    }
    Engine& engine() { return engine_; }

private:
    Engine engine_;
    std::mt19937 random_{5};
    std::vector<Transform*> containers_;
    std::vector<Ref<GameObject>> objects_;
};

double Seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// A frame that makes one object (with a behaviour, under a container), and beside it the same frame with no
// change: "beyond_us" is what the change costs. The object goes again untimed.
void CreateOneObjectPerFrame(benchmark::State& state) {
    ResetStatics();
    ChangingScene scene(static_cast<int>(state.range(0)));
    double without = 0.0;
    double with = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        scene.engine().Step();
        without += Seconds(start);
        start = std::chrono::steady_clock::now();
        GameObject* made = scene.Make();
        scene.engine().Step();
        const double took = Seconds(start);
        with += took;
        state.SetIterationTime(took);
        Destroy(made);
        scene.engine().Step();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["objects"] = static_cast<double>(state.range(0));
    state.counters["beyond_us"] = (with - without) / frames * 1e6;
}
BENCHMARK(CreateOneObjectPerFrame)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Apply(bench::ScalingRow);

// The same for a frame that destroys ten objects from anywhere in the scene (replaced untimed).
void DestroyTenObjectsPerFrame(benchmark::State& state) {
    ResetStatics();
    ChangingScene scene(static_cast<int>(state.range(0)));
    double without = 0.0;
    double with = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        scene.engine().Step();
        without += Seconds(start);
        start = std::chrono::steady_clock::now();
        scene.DestroyTen();
        scene.engine().Step();
        const double took = Seconds(start);
        with += took;
        state.SetIterationTime(took);
        scene.ReplaceTen();
        scene.engine().Step();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["objects"] = static_cast<double>(state.range(0));
    state.counters["beyond_us"] = (with - without) / frames * 1e6;
}
BENCHMARK(DestroyTenObjectsPerFrame)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Apply(bench::ScalingRow);

class Sleeper : public Behaviour {
public:
    int woken = 0;
    Routine Sleep() {
        co_await WaitForSeconds{1000.0f};
        ++woken;
    }
    void Wake() { ++woken; }
    static void RegisterMethods(MethodTable& table) { table.Method("Wake", &Sleeper::Wake); }
};

// A frame while N delayed calls are pending and none is due.
void FrameWithPendingDelayedCalls(benchmark::State& state) {
    ResetStatics();
    Engine engine;
    for (int i = 0; i < state.range(0); ++i)
        GameObject::Create("Sleeper")->AddComponent<Sleeper>()->Invoke("Wake", 1000.0f);
    engine.Step();
    for (auto _ : state)
        engine.Step();
    state.counters["pending"] = static_cast<double>(state.range(0));
}
BENCHMARK(FrameWithPendingDelayedCalls)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(bench::ScalingRow);

// A frame while N routines wait for a time that has not come.
void FrameWithRoutinesWaitingOnTime(benchmark::State& state) {
    ResetStatics();
    Engine engine;
    for (int i = 0; i < state.range(0); ++i) {
        auto* sleeper = GameObject::Create("Sleeper")->AddComponent<Sleeper>();
        sleeper->StartCoroutine(sleeper->Sleep());
    }
    engine.Step();
    for (auto _ : state)
        engine.Step();
    state.counters["waiting"] = static_cast<double>(state.range(0));
}
BENCHMARK(FrameWithRoutinesWaitingOnTime)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(bench::ScalingRow);

}  // namespace
}  // namespace fern::platform
