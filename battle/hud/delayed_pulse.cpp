/*
 * Hides a target at scale zero, waits, then pulses it without end, and offers a method that loads
 * the home scene. Without a target it logs a warning and starts no routine.
 */
#include "battle/hud/delayed_pulse.h"

#include "core/keys.h"
#include "core/scene_loader.h"
#include "platform/base/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

void DelayedPulse::Start() {
    if (!target) {
        platform::Log::Warning("DelayedPulse on '" + name() + "': no target to pulse");
        return;
    }
    target->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    StartCoroutine(PulseRoutine());
}

platform::Routine DelayedPulse::PulseRoutine() {
    co_await platform::WaitForSeconds(showDelay);
    // The target may have been destroyed during the wait, so it is checked again.
    if (!target) co_return;
    // The tween starts from the current scale, so this sets the low end: 0.9 up to 1 in 1.5
    // seconds, then back down.
    target->transform()->SetLocalScale({pulseLow, pulseLow, pulseLow});
    platform::Tweens::To(
        target->gameObject(), pulseSeconds, "localScale", platform::Vector3{1.0f, 1.0f, 1.0f},
        {.ease = platform::EaseType::EaseOutSine, .loops = -1, .loopType = platform::LoopType::Yoyo});
}

void DelayedPulse::GoHome() {
    core::SceneLoader::Load(core::Keys::homeSceneName);
}

void DelayedPulse::RegisterMethods(platform::MethodTable& table) {
    table.Method("GoHome", &DelayedPulse::GoHome);
}

}  // namespace fern::battle
