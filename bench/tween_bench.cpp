#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/allocation_count.h"
#include "bench/support/cold_caches.h"
#include "bench/support/scaling_rows.h"
#include "libs/tween_engine.h"
#include "platform/base/statics.h"
#include "platform/objects/engine.h"
#include "platform/tween/tweens.h"

namespace fern::platform {
namespace {

// The tween phase of one frame with a thousand position tweens running (yoyo for ever, so none ends).
void ThousandTweensStepped(benchmark::State& state) {
    ResetStatics();
    Engine engine;
    for (int i = 0; i < 1000; ++i) {
        GameObject* object = GameObject::Create("Tweened");
        Tweens::To(object, 1.0f, "localPosition", Vector3{static_cast<float>(i), 1.0f, 0.0f},
                   {.ease = EaseType::EaseInOutSine, .loops = -1, .loopType = LoopType::Yoyo});
    }
    engine.Step(1.0f / 60.0f);
    for (auto _ : state)
        Tweens::Step();
    state.counters["tweens"] = static_cast<double>(Tweens::Count());
    ResetStatics();
}
BENCHMARK(ThousandTweensStepped)->Unit(benchmark::kMicrosecond)->Apply(bench::ScalingRow);

// The tween engine's components in one whole frame: n running tweens of mixed families on n objects, long
// enough that none ends. The frame also runs everything else the engine does, so the figure is what the
// game would see.
void EngineTweensStepped(benchmark::State& state) {
    ResetStatics();
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject* object = GameObject::Create("Tweened");
        const float x = static_cast<float>(i);
        switch (i % 5) {
            case 0:
                libs::TweenEngine::TravelTo(object, Vector3{x, 1.0f, 0.0f}, 1.0e6f);
                break;
            case 1:
                libs::TweenEngine::SizeTo(object, Vector3{2.0f, 2.0f, 2.0f}, 1.0e6f);
                break;
            case 2:
                libs::TweenEngine::SpinTo(object, Vector3{0.0f, 90.0f, 0.0f}, 1.0e6f);
                break;
            case 3:
                libs::TweenEngine::Shake(object, Vector3{0.1f, 0.1f, 0.0f}, 1.0e6f);
                break;
            default:
                libs::TweenEngine::TravelOffset(object, Vector3{1.0f, 0.0f, 0.0f}, 1.0e6f);
                break;
        }
    }
    engine.Step(1.0f / 60.0f);
    const long before = bench::AllocationCount();
    for (auto _ : state)
        engine.Step(1.0f / 60.0f);
    state.counters["allocs/frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["tweens"] = static_cast<double>(libs::TweenEngine::CountTweens());
    ResetStatics();
}
BENCHMARK(EngineTweensStepped)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(bench::ScalingRow);

// The same frame with the same objects and no tweens: what the platform's own frame costs, to set the
// figure above against.
class IdleBehaviour : public Behaviour {};

void EngineFrameWithoutTweens(benchmark::State& state) {
    ResetStatics();
    Engine engine;
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i)
        GameObject::Create("Idle")->AddComponent<IdleBehaviour>();
    engine.Step(1.0f / 60.0f);
    for (auto _ : state)
        engine.Step(1.0f / 60.0f);
    ResetStatics();
}
BENCHMARK(EngineFrameWithoutTweens)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(bench::ScalingRow);

// Launching one shake on each of n objects: normalising, the active list and the component's set-up. The
// tweens are stopped and cleared away outside the timing, and every batch starts from cold caches, as a
// launch in play would: 1,000 objects just stepped would otherwise still be in a core's cache, and 10,000
// would not.
void EngineTweensLaunched(benchmark::State& state) {
    ResetStatics();
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    std::vector<GameObject*> objects;
    for (int i = 0; i < count; ++i)
        objects.push_back(GameObject::Create("Shaken"));
    engine.Step(1.0f / 60.0f);
    long made = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        for (GameObject* object : objects)
            libs::TweenEngine::Shake(object, Vector3{0.1f, 0.1f, 0.0f}, 0.5f);
        made += bench::AllocationCount() - before;
        state.PauseTiming();
        libs::TweenEngine::StopTweens();
        engine.Step(1.0f / 60.0f);
        bench::ColdCaches();
        state.ResumeTiming();
    }
    state.counters["allocs/launch"] =
        static_cast<double>(made) / static_cast<double>(state.iterations() * static_cast<long>(count));
    ResetStatics();
}
BENCHMARK(EngineTweensLaunched)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(bench::ColdScalingRow);

}  // namespace
}  // namespace fern::platform
