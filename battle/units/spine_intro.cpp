/*
 * Starts the intro, the idle queued behind it and the move to the target together, then lets the
 * intro's pause event stop animation and tween until a coroutine sets both going again.
 */
#include "battle/units/spine_intro.h"

#include "platform/base/log.h"
#include "platform/objects/game_object.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

void SpineIntro::Start() {
    if (!skeleton || !target) {
        platform::Log::Warning("SpineIntro on '" + name() + "': the skeleton or the target is not set");
        return;
    }
    platform::AnimationState& state = skeleton->state();
    state.SetAnimation(0, introAnimation, false);
    state.AddAnimation(0, idleAnimation, true, 0.0f);
    platform::Tweens::To(gameObject(), moveDuration, "position", target->position(),
                         {.ease = platform::EaseType::EaseOutSine});
    state.Event.Add(this, &SpineIntro::OnSkeletonEvent);
}

void SpineIntro::OnSkeletonEvent(platform::AnimationState& /*state*/, int /*track*/,
                                 const platform::AnimationEvent& event) {
    if (event.name != pauseEvent) return;
    // The stop touches this skeleton's own timeScale and this object's tweens, not the game clock,
    // so the wait in ResumeRoutine still runs out and can undo it.
    StartCoroutine(ResumeRoutine());
    if (skeleton) skeleton->timeScale = 0.0f;
    platform::Tweens::Pause(gameObject());
}

platform::Routine SpineIntro::ResumeRoutine() {
    co_await platform::WaitForSeconds(pauseSeconds);
    if (skeleton) skeleton->timeScale = 1.0f;
    platform::Tweens::Play(gameObject());
}

}  // namespace fern::battle
