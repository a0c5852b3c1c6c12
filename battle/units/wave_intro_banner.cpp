/*
 * Plays one banner pass for each cleared wave. Start records where the parts rest, and
 * OnWaveCleared schedules Play by name. Play queues the way in and the delayed way out in a single
 * call, and the tweens' completion callbacks drive the game: partD's arrival resets the field, and
 * partB's departure starts the next wave.
 */
#include "battle/units/wave_intro_banner.h"

#include "core/game_events.h"
#include "platform/objects/game_object.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

using core::GameEvents;
using platform::EaseType;
using platform::Transform;
using platform::Tweens;
using platform::Vector3;

namespace {

Vector3 PositionOf(const platform::Ref<Transform>& part) {
    return part ? part->position() : Vector3::zero();
}

}  // namespace

void WaveIntroBanner::Start() {
    homeA = PositionOf(partA);
    homeB = PositionOf(partB);
    homeC = PositionOf(partC);
    homeD = PositionOf(partD);
}

void WaveIntroBanner::OnEnable() {
    GameEvents::WaveCleared.Add(this, &WaveIntroBanner::OnWaveCleared);
}

void WaveIntroBanner::OnDisable() {
    GameEvents::WaveCleared.Remove(this, &WaveIntroBanner::OnWaveCleared);
}

void WaveIntroBanner::OnWaveCleared() {
    // Only a cleared wave lifts the guard. With waves cleared at 0 and 0.5 seconds, the Play at
    // 1.0 sets busy and the one at 1.5 returns at once.
    busy = false;
    Invoke("Play", playDelay);
}

void WaveIntroBanner::Play() {
    if (busy) return;
    if (partA) Tweens::To(partA.get(), moveSeconds, "position", homeA, {.ease = EaseType::EaseInQuad});
    SlideIn(partB.get());
    SlideIn(partC.get());
    // The field is cleared under the banner, once it covers it.
    if (partD) {
        Tweens::To(partD.get(), moveSeconds, "localPosition", Vector3::zero(),
                   {.ease = EaseType::EaseOutQuad, .onComplete = [this] { RaiseFieldReset(); }});
    }
    // The ways out wait 1.5 seconds from now, not from the arrival at 0.3, and end at 1.8. Only
    // partB carries the callback, so the next wave is started once; without partB it is not
    // started here.
    SlideOut(partB.get(), homeB, true);
    SlideOut(partC.get(), homeC, false);
    SlideOut(partD.get(), homeD, false);
    busy = true;
}

void WaveIntroBanner::SlideIn(Transform* part) {
    if (part)
        Tweens::To(part, moveSeconds, "localPosition", Vector3::zero(), {.ease = EaseType::EaseOutQuad});
}

void WaveIntroBanner::SlideOut(Transform* part, Vector3 home, bool first) {
    if (!part) return;
    platform::TweenParams params{.ease = EaseType::EaseInQuad, .delay = holdSeconds};
    if (first) params.onComplete = [] { GameEvents::StartNextWave(); };
    Tweens::To(part, moveSeconds, "position", home, std::move(params));
}

void WaveIntroBanner::RaiseFieldReset() {
    GameEvents::RaiseFieldReset();
}

void WaveIntroBanner::RegisterMethods(platform::MethodTable& table) {
    table.Method("Play", &WaveIntroBanner::Play);
}

}  // namespace fern::battle
