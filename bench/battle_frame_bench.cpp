/*
 * Measures one engine frame of a synthetic scene shaped like a battle, and the allocations it
 * makes. The builders put together a camera, units, a HUD and endless tweens on a freshly reset
 * platform; the benchmark then presses a HUD button and times single engine steps while the finger
 * moves. The skeleton must be registered before the units that name it, and the HUD must exist
 * before the tweens that run on its widgets. The argument adds idle components, so the rows show
 * what their number costs.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/allocation_count.h"
#include "platform/base/application.h"
#include "platform/base/event.h"
#include "platform/base/statics.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/input/input.h"
#include "platform/objects/engine.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/render/camera.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_data_builder.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"

namespace fern::platform {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A unit's own logic: reads its place each frame and runs one routine that waits a frame at a time.
class Unit : public Behaviour {
public:
    float travelled = 0.0f;
    void Update() override { travelled += transform()->position().x * Time::deltaTime(); }
    // Runs as far as the first wait when started, then adds one each time it is resumed. The wait
    // is what hands control back; without it the loop would never return to the engine.
    Routine Think() {
        for (;;) {
            co_await WaitForNextFrame{};
            travelled += 1.0f;
        }
    }
};

class Idle : public Behaviour {};

RectTransform* Widget(std::string name, Transform* parent, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::Create(std::move(name), std::make_unique<RectTransform>());
    // The cast holds because the object was created with a RectTransform as its transform.
    auto* rect = static_cast<RectTransform*>(object->transform());
    if (parent) rect->SetParent(parent, false);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

void RegisterUnitSkeleton() {
    std::vector<AnimationEvent> events;
    // Four events at 0, 0.125, 0.25 and 0.375 seconds of a one-second animation. BuildUnits loops
    // it, so the events keep coming for as long as the benchmark runs.
    for (int i = 0; i < 4; ++i)
        events.emplace_back(0.125f * static_cast<float>(i), "step", i);
    SkeletonDataBuilder("bench-battle-unit")
        .AddBone("root")
        .AddBone("body", "root", 0.0f, 1.0f)
        .AddBone("arm", "body", 0.5f, 0.5f)
        .AddSlot("body", "body", "torso")
        .AddRegion("body", "torso")
        .AddSlot("weapon", "arm", "sword")
        .AddRegion("weapon", "sword")
        .AddAnimation("idle", 1.0f, std::move(events))
        .Register();
}

void BuildCamera() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag(std::string(kMainCameraTag));
    camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    camera->AddComponent<Camera>();
}

// Ten units in a row, each with a skeleton, a collider, a rigid body and a routine; one trigger zone.
std::vector<GameObject*> BuildUnits() {
    std::vector<GameObject*> units;
    for (int i = 0; i < 10; ++i) {
        GameObject* unit = GameObject::Create("Unit" + std::to_string(i));
        // The units stand at x = -4.5 to 4.5, one apart. Their boxes are 0.8 wide, so neighbours
        // start with a gap of 0.2.
        unit->transform()->SetPosition({-4.5f + static_cast<float>(i), -2.0f, 0.0f});
        auto* skeleton = unit->AddComponent<SkeletonAnimation>(std::string("bench-battle-unit"));
        skeleton->state().SetAnimation(0, "idle", true);
        unit->AddComponent<BoxCollider2D>()->size = {0.8f, 1.6f};
        unit->AddComponent<Rigidbody2D>();
        auto* logic = unit->AddComponent<Unit>();
        logic->StartCoroutine(logic->Think());
        units.push_back(unit);
    }
    GameObject* zone = GameObject::Create("Zone");
    zone->transform()->SetPosition({0.0f, 3.0f, 0.0f});
    auto* box = zone->AddComponent<BoxCollider2D>();
    box->size = {1.0f, 1.0f};
    box->isTrigger = true;
    return units;
}

// A HUD: ten panels of twenty widgets (an image each, every fourth a button, every fifth a text).
RectTransform* BuildHud() {
    RectTransform* canvas = Widget("HUD", nullptr, {}, {});
    canvas->gameObject()->AddComponent<Canvas>();
    RectTransform* pressed = nullptr;
    for (int p = 0; p < 10; ++p) {
        RectTransform* panel =
            Widget("Panel", canvas, {-500.0f + 110.0f * static_cast<float>(p), 250.0f}, {100.0f, 120.0f});
        // With w from 0 to 18, each panel gets buttons at 0, 4, 8, 12 and 16 and texts at 0, 5, 10
        // and 15; widget 0 has both. The widgets are 4 high and 5 apart, so they don't overlap.
        for (int w = 0; w < 19; ++w) {
            RectTransform* rect =
                Widget("Widget", panel, {0.0f, 50.0f - 5.0f * static_cast<float>(w)}, {90.0f, 4.0f});
            rect->gameObject()->AddComponent<Image>();
            if (w % 4 == 0) rect->gameObject()->AddComponent<Button>();
            if (w % 5 == 0) rect->gameObject()->AddComponent<Text>()->SetText("100");
            // Widget 8 of the first panel: a button without a text, since 8 divides by 4 but not
            // by 5. The caller also climbs from it to the HUD, so it must stay two levels below
            // the canvas.
            if (!pressed && w == 8) pressed = rect;
        }
    }
    return pressed;
}

// Fifty tweens that never end: HUD panels bobbing and units breathing.
void StartTweens(Transform* hud, const std::vector<GameObject*>& units) {
    int made = 0;
    for (Transform* panel : hud->children()) {
        // Ten panels give 10 * 4 = 40 tweens and the ten units bring the total to 50; the last
        // loop adds more only when those fall short. Each panel needs at least four children for
        // the indexing here.
        for (int k = 0; k < 4 && made < 50; ++k, ++made) {
            Transform* widget = panel->children()[static_cast<std::size_t>(k)];
            Tweens::To(widget->gameObject(), 1.0f, "localScale", Vector3{1.1f, 1.1f, 1.0f},
                       {.ease = EaseType::EaseInOutSine, .loops = -1, .loopType = LoopType::Yoyo});
        }
    }
    for (GameObject* unit : units) {
        if (made >= 50) break;
        Tweens::To(unit, 0.5f, "localScale", Vector3{1.0f, 1.05f, 1.0f},
                   {.ease = EaseType::EaseInOutQuad, .loops = -1, .loopType = LoopType::Yoyo});
        ++made;
    }
    for (Transform* panel : hud->children()) {
        if (made >= 50) break;
        Tweens::To(panel->gameObject(), 2.0f, "localPosition", Vector3{0.0f, 240.0f, 0.0f},
                   {.ease = EaseType::Linear, .loops = -1, .loopType = LoopType::Yoyo});
        ++made;
    }
}

// One battle frame, held finger included: a unit's skeleton, routine and logic, the HUD under a finger
// that is pressed on a button and drags a little each frame, fifty tweens, colliders and the trigger zone.
// `idle` components that do nothing stand beside it: they should cost nothing per frame.
void BattleShapedFrame(benchmark::State& state) {
    // The library may call this function several times per argument while it settles the iteration
    // count, so each call starts from cleared statics and builds the whole scene anew.
    ResetStatics();
    Screen::SetSize(1136, 640);
    RegisterUnitSkeleton();
    Engine engine;
    engine.SetFrameTime(kFrame);
    BuildCamera();
    const std::vector<GameObject*> units = BuildUnits();
    RectTransform* pressed = BuildHud();
    for (int i = 0; i < state.range(0); ++i)
        GameObject::Create("Idle")->AddComponent<Idle>();
    engine.Step();
    // From the widget up to its panel, then up to the HUD.
    StartTweens(pressed->parent()->parent(), units);
    const std::optional<Rect> area = pressed->screenRect();
    // Without a screen rectangle the finger goes to a fixed point, halfway across the 1136-wide
    // screen.
    const Vector2 finger = area ? area->center() : Vector2{568.0f, 600.0f};
    Input::PointerDown(finger);
    // The press is taken in and the new tweens get going before anything is timed or counted.
    for (int i = 0; i < 3; ++i)
        engine.Step();
    float wiggle = 0.5f;
    // Read after the setup and the warm-up steps, so their allocations stay out of the figure.
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        // The sign flips each frame, so the finger goes to x - 0.5, then x + 0.5, and so on. It
        // moves every frame yet never drifts off the button.
        wiggle = -wiggle;
        Input::PointerMove({finger.x + wiggle, finger.y});
        engine.Step();
    }
    const long made = bench::AllocationCount() - before;
    // An average over the timed frames: 1200 allocations in 600 iterations would read as 2.
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
    // Taken before the final reset, while the endless tweens are still running.
    state.counters["tweens"] = static_cast<double>(Tweens::Count());
    Input::PointerUp(finger);
    engine.Step();
    ResetStatics();
}
// The argument is the number of idle objects; comparing the rows for 0, 1000 and 10000 gives their
// cost per frame.
BENCHMARK(BattleShapedFrame)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fern::platform
