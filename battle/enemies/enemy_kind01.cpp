/*
 * Fights in answer to animation events. NormalAction and SpecialAction choose an animation by
 * variant; its events then make the unit lunge, hit and go home, and OnAnimationEnd ends the turn.
 * OnHit reads the name of the playing animation, so the choice of animation also decides the kind
 * of shot and the gauge gain. Melee variants roll and hit at the hit event, while the archer's
 * volleys do so when their shots call back.
 */
#include "battle/enemies/enemy_kind01.h"

#include <algorithm>
#include <array>
#include <string>

#include "battle/effects/particles.h"
#include "battle/enemies/enemy_names.h"

namespace fern::battle {

using N = EnemyNames;
using platform::ParticleSystem;
using platform::Ref;

namespace {

constexpr float kKind01MoveSeconds = 0.35f;
constexpr float kKind01ChargeSeconds = 1.5f;
// Holds the animations the two actions can start; one left out here would play to its end without
// EndTurn being called.
constexpr std::array<std::string_view, 6> kKind01TurnAnimations = {
    N::strikeAnimation,      N::volleyAnimation,         N::thirdStrikeAnimation,
    N::heavyVolleyAnimation, N::specialStrike2Animation, N::specialStrike3Animation};

}  // namespace

void EnemyKind01::NormalAction() {
    EnemyUnit::NormalAction();
    switch (variant) {
        case Kind01Variant::Raider:
        case Kind01Variant::Duelist:
            PlayAnimation(N::strikeAnimation);
            break;
        case Kind01Variant::Archer:
            PlayAnimation(N::volleyAnimation);
            PlayAll(volleyEmitters);
            LoopSfx(N::chargeClip, 1.0f, 1.0f, kKind01ChargeSeconds);
            break;
        case Kind01Variant::Brawler:
            PlayAnimation(N::thirdStrikeAnimation);
            break;
        // A variant number without a case starts no attack animation, so OnAnimationEnd could not
        // close the turn; SkipAction takes the place of the attack.
        default:
            SkipAction();
            break;
    }
}

void EnemyKind01::SpecialAction() {
    EnemyUnit::SpecialAction();
    switch (variant) {
        case Kind01Variant::Raider:
            PlayAnimation(N::strikeAnimation);
            break;
        case Kind01Variant::Archer:
            PlayAnimation(N::heavyVolleyAnimation);
            PlayAll(heavyEmitters);
            LoopSfx(N::chargeClip, 1.0f, 1.0f, kKind01ChargeSeconds);
            break;
        case Kind01Variant::Duelist:
            PlayAnimation(N::specialStrike2Animation);
            break;
        case Kind01Variant::Brawler:
            PlayAnimation(N::specialStrike3Animation);
            break;
        default:
            SkipAction();
            break;
    }
}

void EnemyKind01::OnAnimationEvent(platform::AnimationState&, int, const platform::AnimationEvent& event) {
    const std::string& name = event.name;
    if (name == BattleNames::lungeEvent) {
        LungeToTarget(kKind01MoveSeconds, 0.0f);
    } else if (name == BattleNames::returnEvent) {
        ReturnHome(kKind01MoveSeconds);
    } else if (name == BattleNames::stepEvent) {
        Sfx(N::stepClip, 1.0f, 0.5f);
    } else if (name == BattleNames::specialDoneEvent) {
        SpecialDoneRule();
    } else if (name == BattleNames::hitEvent) {
        OnHit();
    }
}

void EnemyKind01::OnHit() {
    const std::string playing = CurrentAnimation();
    if (variant == Kind01Variant::Archer) {
        if (playing == N::volleyAnimation) Volley(volleyEmitters, ProjectileKind::Arrow, 1.0f, true);
        if (playing == N::heavyVolleyAnimation) Volley(heavyEmitters, ProjectileKind::Stone, 3.0f, false);
        return;
    }
    core::HitInfo hit = RollHit(HitEffectKind::Ground, 1.0f);
    HitTargets(hit);
    // The raider gains on both actions, since they play the same strike; the duelist and the
    // brawler gain on their normal attack but not on their special.
    const bool gains = variant == Kind01Variant::Raider ||
                       (variant == Kind01Variant::Duelist && playing == N::strikeAnimation) ||
                       (variant == Kind01Variant::Brawler && playing == N::thirdStrikeAnimation);
    if (gains) AddGauge(false, 0);
}

void EnemyKind01::Volley(const std::vector<Ref<ParticleSystem>>& emitters, ProjectileKind kind,
                         float multiplier, bool gainGauge) {
    for (const Ref<ParticleSystem>& emitter : emitters) {
        // The callback can run after this loop has moved on, so it holds its own copy of the
        // reference. It rolls when the shot calls back, once per emitter: three emitters of arrows
        // mean three separate rolls and three gauge gains.
        Ref<ParticleSystem> from = emitter;
        Shoot(kind, PositionOf(emitter.get()), GetTargetHitPoint(), [this, from, multiplier, gainGauge] {
            core::HitInfo hit = RollHit(HitEffectKind::Impact, multiplier);
            HitTargets(hit);
            Particles::Stop(from.get());
            if (gainGauge) AddGauge(false, 0);
        });
    }
}

void EnemyKind01::PlayAll(const std::vector<Ref<ParticleSystem>>& emitters) {
    for (const Ref<ParticleSystem>& emitter : emitters)
        Particles::Play(emitter.get());
}

void EnemyKind01::OnAnimationEnd(platform::AnimationState&, int) {
    const std::string playing = CurrentAnimation();
    if (std::find(kKind01TurnAnimations.begin(), kKind01TurnAnimations.end(), playing) !=
        kKind01TurnAnimations.end())
        EndTurn();
}

void EnemyKind01::ApplyDamage(core::HitInfo& hit) {
    // The base takes the hit first, because the sound below depends on the hp that remains.
    EnemyUnit::ApplyDamage(hit);
    Sfx(N::hurtClip, 1.0f, hp >= 1 ? 0.65f : 0.5f);
}

}  // namespace fern::battle
