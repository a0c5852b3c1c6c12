/*
 * Measures an engine frame in which keyed skeleton events reach handlers on many units. The
 * skeleton data is registered first, because each unit then asks for it by name; each unit's
 * counter is hooked to its animation state before the looping animation is set. The handlers'
 * tallies are summed after the timed steps to report how many events a frame really delivered.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/base/statics.h"
#include "platform/objects/engine.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_data_builder.h"

namespace fern::platform {
namespace {

class EventCounter : public Behaviour {
public:
    long events = 0;
    void OnEvent(AnimationState& state, int, const AnimationEvent&) {
        ++events;
        benchmark::DoNotOptimize(state.ToString());
    }
};

// 100 units, each with a skeleton looping a short animation keyed with eight events and a handler that
// reads the state text in every event, stepped together in one frame.
void HundredSkeletonsWithKeyedEventsInOneFrame(benchmark::State& state) {
    ResetStatics();
    std::vector<AnimationEvent> events;
    // Keys fall at 0, 0.0625 and so on up to 0.4375, all inside the 0.5 given as the animation's
    // length.
    for (int i = 0; i < 8; ++i)
        events.emplace_back(0.0625f * static_cast<float>(i), "tick", i);
    SkeletonDataBuilder("bench-unit")
        .AddBone("root")
        .AddBone("body", "root", 0.0f, 1.0f)
        .AddSlot("weapon", "body", "sword")
        .AddRegion("weapon", "sword")
        .AddAnimation("walk", 0.5f, std::move(events))
        .Register();
    Engine engine;
    std::vector<EventCounter*> counters;
    for (int i = 0; i < 100; ++i) {
        GameObject* unit = GameObject::Create("Unit");
        auto* skeleton = unit->AddComponent<SkeletonAnimation>(std::string("bench-unit"));
        auto* counter = unit->AddComponent<EventCounter>();
        skeleton->state().Event.Add(counter, &EventCounter::OnEvent);
        skeleton->state().SetAnimation(0, "walk", true);
        counters.push_back(counter);
    }
    engine.Step(1.0f / 60.0f);
    for (auto _ : state)
        engine.Step(1.0f / 60.0f);
    long total = 0;
    for (const EventCounter* counter : counters)
        total += counter->events;
    benchmark::DoNotOptimize(total);
    // The handlers also counted during the untimed step before the loop, hence the extra frame: 99
    // iterations are divided by 100.
    state.counters["events_per_frame"] =
        benchmark::Counter(static_cast<double>(total) / static_cast<double>(state.iterations() + 1));
}
BENCHMARK(HundredSkeletonsWithKeyedEventsInOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fern::platform
