#include <benchmark/benchmark.h>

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
BENCHMARK(ThousandTweensStepped)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fern::platform
