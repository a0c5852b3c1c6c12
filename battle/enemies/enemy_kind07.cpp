/*
 * Drives a melee turn from a timed coroutine instead of from the end of a clip. Both actions run
 * the same walk, strike and return, and the attack clip's hit event deals the damage along the
 * way.
 */
#include "battle/enemies/enemy_kind07.h"

#include "battle/enemies/enemy_names.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

using N = EnemyNames;
using platform::EaseType;
using platform::Tweens;

void EnemyKind07::Setup() {
    EnemyUnit::Setup();
    PlayAnimation(BattleNames::entranceAnimation);
}

void EnemyKind07::NormalAction() {
    StartCoroutine(WalkUpRoutine());
    EnemyUnit::NormalAction();
}

void EnemyKind07::SpecialAction() {
    StartCoroutine(WalkUpRoutine());
    EnemyUnit::SpecialAction();
}

platform::Routine EnemyKind07::WalkUpRoutine() {
    targets = FindHeroTargets(true);
    if (targets.empty()) co_return;
    const platform::Vector3 strikePoint = GetStrikePosition(targets.front().get());
    Tweens::To(transform(), walkSeconds, "position", strikePoint, {.ease = EaseType::EaseOutSine});
    // The walk takes 0.25 seconds, so this 0.3 second wait lets the unit arrive before it swings.
    co_await platform::WaitForSeconds(settleSeconds);
    PlayAnimation(BattleNames::attackAnimation);
    // The hit event has to fall within these 0.8 seconds, or the blow lands during the walk back.
    // All three waits together make a turn of 0.3 + 0.8 + 0.25 = 1.35 seconds.
    co_await platform::WaitForSeconds(strikeSeconds);
    Tweens::To(transform(), walkSeconds, "position", startPosition, {.ease = EaseType::EaseOutSine});
    co_await platform::WaitForSeconds(walkSeconds);
    EndTurn();
}

void EnemyKind07::OnAnimationEvent(platform::AnimationState&, int, const platform::AnimationEvent& event) {
    if (event.name != BattleNames::hitEvent) return;
    core::HitInfo hit = RollHit(HitEffectKind::Slash, 1.0f);
    HitTargets(hit);
    Sfx(N::swingClip, 0.75f, 1.5f);
}

void EnemyKind07::ApplyDamage(core::HitInfo& hit) {
    EnemyUnit::ApplyDamage(hit);
    Sfx(N::hurtClip, 1.0f, hp >= 1 ? 1.0f : 0.6f);
}

}  // namespace fern::battle
