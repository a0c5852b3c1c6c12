/*
 * Fights in two styles that end their turns differently. The normal attack is a timed coroutine
 * that walks up, swings, returns and ends the turn itself. The special is led by its clip: events
 * rush the unit to a hero, land the blow and send it home, and the end of the clip closes the
 * turn.
 */
#include "battle/enemies/enemy_kind08.h"

#include <string>

#include "battle/effects/particles.h"
#include "battle/enemies/enemy_names.h"
#include "platform/base/log.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

using N = EnemyNames;
using platform::EaseType;
using platform::Tweens;

void EnemyKind08::Setup() {
    EnemyUnit::Setup();
    PlayAnimation(BattleNames::entranceAnimation);
}

void EnemyKind08::NormalAction() {
    StartCoroutine(WalkUpRoutine());
    EnemyUnit::NormalAction();
}

void EnemyKind08::SpecialAction() {
    EnemyUnit::SpecialAction();
    PlayAnimation(N::specialAnimation);
    Particles::Play(chargeParticles.get());
}

platform::Routine EnemyKind08::WalkUpRoutine() {
    targets = FindHeroTargets(true);
    if (targets.empty()) co_return;
    const platform::Vector3 strikePoint = GetStrikePosition(targets.front().get());
    Tweens::To(transform(), walkSeconds, "position", strikePoint, {.ease = EaseType::EaseOutSine});
    co_await platform::WaitForSeconds(settleSeconds);
    PlayAnimation(BattleNames::attackAnimation);
    // Fed once for each swing as the clip starts, so the gain does not depend on the hit event.
    AddGauge(false, 0);
    co_await platform::WaitForSeconds(strikeSeconds);
    Tweens::To(transform(), walkSeconds, "position", startPosition, {.ease = EaseType::EaseOutSine});
    co_await platform::WaitForSeconds(walkSeconds);
    EndTurn();
}

void EnemyKind08::OnAnimationEvent(platform::AnimationState&, int, const platform::AnimationEvent& event) {
    const std::string& name = event.name;
    if (name == BattleNames::hitEvent) {
        core::HitInfo hit = RollHit(HitEffectKind::Slash, 1.0f);
        HitTargets(hit);
        Sfx(BattleNames::dodgeClip, 1.0f, 1.0f);
    } else if (name == BattleNames::specialDoneEvent) {
        // This event and the hit event are answered in any clip; the remaining ones count only
        // while the special plays.
        SpawnEffectAtAnchor(EffectKind::Strike);
    } else if (CurrentAnimation() == N::specialAnimation) {
        OnSpecialEvent(name);
    }
}

void EnemyKind08::OnSpecialEvent(const std::string& name) {
    if (name == BattleNames::lungeEvent) {
        // The pick is made when the rush starts, not when the charge does, so a hero lost in
        // between is not chased.
        targets = FindHeroTargets(true);
        Tweens::To(transform(), walkSeconds, "position", StrikePointAtTarget(),
                   {.ease = EaseType::EaseOutSine});
        platform::Log::Info("EnemyKind08: rushing a fresh target");
    } else if (name == N::specialHitEvent) {
        core::HitInfo hit = RollHit(HitEffectKind::Slash, 1.0f);
        // The hit is rolled as a Slash and relabelled afterwards, so only what reads the effect
        // later sees Spark.
        hit.effect = HitEffectKind::Spark;
        HitTargets(hit);
        ResetGauge();
        Sfx(N::heavyClip, 0.45f, 1.5f);
    } else if (name == BattleNames::returnEvent) {
        Tweens::To(transform(), returnSeconds, "position", startPosition, {.ease = EaseType::EaseOutSine});
    }
}

void EnemyKind08::OnAnimationEnd(platform::AnimationState&, int) {
    // The attack clip must stay out of this test, since WalkUpRoutine already ends that turn and a
    // second EndTurn would follow.
    if (CurrentAnimation() == N::specialAnimation) EndTurn();
}

void EnemyKind08::ApplyDamage(core::HitInfo& hit) {
    EnemyUnit::ApplyDamage(hit);
    Sfx(N::hurtClip, 1.0f, hp >= 1 ? 1.0f : 0.6f);
}

}  // namespace fern::battle
