/*
 * Lets one class fight in five ways: attackSet picks the animation for an action, and the keyed
 * events of that animation do the work. A hit event is routed by the animation playing at that
 * moment, so an action and OnHit must agree on its name. Strikes apply their damage at once, shots
 * apply it in the callback given to Shoot, and the charge applies it from a coroutine. The turn
 * closes when one of the listed turn animations ends.
 */
#include "battle/enemies/enemy_kind12.h"

#include <algorithm>
#include <array>

#include "battle/effects/camera_shaker.h"
#include "battle/effects/particles.h"
#include "battle/enemies/enemy_names.h"
#include "platform/base/random.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

using N = EnemyNames;

namespace {

constexpr float kKind12MoveSeconds = 0.5f;
constexpr float kKind12VolleyChargeSeconds = 1.3f;
constexpr float kKind12HeavyChargeSeconds = 1.8f;
// After the first special a roll of 50 or more charges, so 50 charges and 49 leaps.
constexpr int kKind12ChargeFrom = 50;
constexpr float kKind12GlowDelay = 0.2f;
constexpr float kKind12TrampleDelay = 0.15f;
constexpr float kKind12TrampleMultiplier = 2.5f;
// With the 0.15 second delay before it, this adds up to 0.35 seconds, the length of the charge
// tween, so the particles stop about as the slide ends.
constexpr float kKind12TrampleSettle = 0.2f;
// An animation started by either action has to be listed here, or OnAnimationEnd would not end the
// turn with it.
constexpr std::array<std::string_view, 9> kKind12TurnAnimations = {
    N::thrustAnimation,      N::heavyThrustAnimation, N::strikeAnimation,
    N::leapStrikeAnimation,  N::chargeAnimation,      N::boltAnimation,
    N::boltBarrageAnimation, N::volleyAnimation,      N::heavyVolleyAnimation};

}  // namespace

void EnemyKind12::NormalAction() {
    EnemyUnit::NormalAction();
    switch (attackSet) {
        case Kind12AttackSet::Lancer:
            PlayAnimation(N::thrustAnimation);
            break;
        case Kind12AttackSet::Swordsman:
        case Kind12AttackSet::Trampler:
            PlayAnimation(N::strikeAnimation);
            break;
        case Kind12AttackSet::Stormcaller:
            PlayAnimation(N::boltAnimation);
            StartCoroutine(GlowRoutine());
            break;
        case Kind12AttackSet::Slinger:
            PlayAnimation(N::volleyAnimation);
            Particles::Play(chargeParticles.get());
            LoopSfx(N::chargeClip, 1.0f, 1.0f, kKind12VolleyChargeSeconds);
            break;
        default:
            SkipAction();
            break;
    }
}

void EnemyKind12::SpecialAction() {
    EnemyUnit::SpecialAction();
    switch (attackSet) {
        case Kind12AttackSet::Lancer:
            PlayAnimation(N::heavyThrustAnimation);
            break;
        case Kind12AttackSet::Swordsman:
            PlayAnimation(N::leapStrikeAnimation);
            break;
        case Kind12AttackSet::Trampler:
            // The flag makes the Trampler's first special a sure charge; the random choice starts
            // with the second.
            if (!firstSpecialDone) {
                firstSpecialDone = true;
                PlayAnimation(N::chargeAnimation);
            } else {
                const int roll = platform::Random::Range(0, 100);
                PlayAnimation(roll >= kKind12ChargeFrom ? N::chargeAnimation : N::leapStrikeAnimation);
            }
            break;
        case Kind12AttackSet::Stormcaller:
            PlayAnimation(N::boltBarrageAnimation);
            StartCoroutine(GlowRoutine());
            break;
        case Kind12AttackSet::Slinger:
            PlayAnimation(N::heavyVolleyAnimation);
            Particles::Play(specialParticles.get());
            LoopSfx(N::chargeClip, 1.0f, 1.0f, kKind12HeavyChargeSeconds);
            break;
        default:
            SkipAction();
            break;
    }
}

void EnemyKind12::OnAnimationEvent(platform::AnimationState&, int, const platform::AnimationEvent& event) {
    const std::string& name = event.name;
    if (name == BattleNames::hitEvent) {
        OnHit(CurrentAnimation());
    } else if (name == BattleNames::lungeEvent) {
        LungeToTarget(kKind12MoveSeconds, 0.0f);
    } else if (name == BattleNames::returnEvent) {
        ReturnHome(kKind12MoveSeconds);
    } else if (name == BattleNames::voiceEvent) {
        Sfx(N::voiceClip, 0.5f, 0.85f);
    } else if (name == BattleNames::specialDoneEvent) {
        SpecialDoneRule();
    } else if (name == BattleNames::stepEvent) {
        Sfx(N::stepClip, 1.0f, 0.56f);
    }
}

void EnemyKind12::OnHit(const std::string& playing) {
    if (playing == N::thrustAnimation) {
        Strike(HitEffectKind::Blast, 1.0f);
        AddGauge(false, 0);
    } else if (playing == N::heavyThrustAnimation) {
        Strike(HitEffectKind::Ground, 3.0f);
    } else if (playing == N::strikeAnimation || playing == N::leapStrikeAnimation) {
        // Both sets share these animations and differ here only in the effect; the multiplier is 1
        // for the leap too.
        if (attackSet == Kind12AttackSet::Swordsman) Strike(HitEffectKind::Blast, 1.0f);
        if (attackSet == Kind12AttackSet::Trampler) Strike(HitEffectKind::Slash, 1.0f);
        // The leap is a special that shares this branch, so the gauge is added for the plain
        // strike alone.
        if (playing == N::strikeAnimation) AddGauge(false, 0);
    } else if (playing == N::chargeAnimation) {
        StartCharge();
    } else if (playing == N::boltAnimation) {
        ShootFromCharge(ProjectileKind::Lightning, HitEffectKind::Spark, 1.0f, true, nullptr);
    } else if (playing == N::boltBarrageAnimation) {
        // The targets are replaced before the shot because Strike, run later by its callback, is
        // not told whom to hit.
        targets = FindHeroTargets(true);
        ShootFromCharge(ProjectileKind::Lightning, HitEffectKind::Spark, 1.0f, false, nullptr);
    } else if (playing == N::volleyAnimation) {
        ShootFromCharge(ProjectileKind::Arrow, HitEffectKind::Impact, 1.0f, false, chargeParticles.get());
    } else if (playing == N::heavyVolleyAnimation) {
        ShootFromCharge(ProjectileKind::Stone, HitEffectKind::Impact, 3.0f, false, specialParticles.get());
    }
}

void EnemyKind12::Strike(HitEffectKind effect, float multiplier) {
    core::HitInfo hit = RollHit(effect, multiplier);
    HitTargets(hit);
}

void EnemyKind12::StartCharge() {
    Particles::Play(chargeParticles.get());
    Sfx(N::rushClip, 0.7f, 2.0f);
    // The move is relative: from x 10 it ends at x -20, wherever the targets stand.
    platform::Tweens::To(transform(), chargeSeconds, "position",
                         platform::Vector3{chargeDistance, 0.0f, 0.0f},
                         {.ease = platform::EaseType::EaseOutSine, .relative = true});
    StartCoroutine(TrampleRoutine());
}

// Fires from the charge particles and leaves damage, gauge and particle stop to the callback, so
// none of them happens before Shoot runs it. A null stopOnLanding means there is nothing to stop.
void EnemyKind12::ShootFromCharge(ProjectileKind kind, HitEffectKind effect, float multiplier, bool gainGauge,
                                  platform::ParticleSystem* stopOnLanding) {
    platform::Ref<platform::ParticleSystem> stop = stopOnLanding;
    const bool stops = stopOnLanding != nullptr;
    Shoot(kind, PositionOf(chargeParticles.get()), GetTargetHitPoint(),
          [this, effect, multiplier, gainGauge, stop, stops] {
              Strike(effect, multiplier);
              if (gainGauge) AddGauge(false, 0);
              if (stops) Particles::Stop(stop.get());
          });
}

// Runs beside the bolt animation, so a change to the delay shifts the glow and spark but not the
// hit event.
platform::Routine EnemyKind12::GlowRoutine() {
    co_await platform::WaitForSeconds(kKind12GlowDelay);
    Particles::Play(chargeParticles.get());
    Sfx(N::sparkClip, 1.0f, 1.0f);
}

// The blow falls 0.15 seconds into the 0.35 second slide, on a timer and not on contact.
platform::Routine EnemyKind12::TrampleRoutine() {
    co_await platform::WaitForSeconds(kKind12TrampleDelay);
    HitAllHeroes(HitEffectKind::Slash, kKind12TrampleMultiplier);
    CameraShaker::ShakeSmall();
    co_await platform::WaitForSeconds(kKind12TrampleSettle);
    Particles::Stop(chargeParticles.get());
}

void EnemyKind12::OnAnimationEnd(platform::AnimationState&, int) {
    const std::string playing = CurrentAnimation();
    if (std::find(kKind12TurnAnimations.begin(), kKind12TurnAnimations.end(), playing) !=
        kKind12TurnAnimations.end())
        EndTurn();
}

void EnemyKind12::ApplyDamage(core::HitInfo& hit) {
    EnemyUnit::ApplyDamage(hit);
    // Tested after the base call, so the sound follows the hp left by this hit.
    if (hp >= 1) {
        Sfx(N::hurtClip, 1.0f, 1.0f);
    } else {
        Sfx(N::voiceClip, 1.0f, 0.7f);
    }
}

}  // namespace fern::battle
