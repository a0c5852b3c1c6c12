/*
 * Chooses an animation for the turn and lets its events carry out the attack, until OnAnimationEnd
 * ends the turn. The attack and the sweep share StrikeEveryHero, where the hit event's integer
 * sets the strength, so one animation can hold blows of different weight. The heavy strike instead
 * rolls at its hit event against the targets already set.
 */
#include "battle/enemies/enemy_kind02.h"

#include <string>

#include "battle/effects/camera_shaker.h"
#include "battle/enemies/enemy_names.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace fern::battle {

using N = EnemyNames;

namespace {

constexpr float kKind02MoveSeconds = 0.5f;
constexpr float kKind02LungeOffset = 4.5f;
constexpr int kKind02DoubledStrength = 3;
constexpr int kKind02HeavyFrom = 50;
constexpr float kKind02HeavyMultiplier = 6.0f;

}  // namespace

void EnemyKind02::NormalAction() {
    EnemyUnit::NormalAction();
    PlayAnimation(BattleNames::attackAnimation);
}

void EnemyKind02::SpecialAction() {
    EnemyUnit::SpecialAction();
    // The first special is a sweep for certain; from the second on a roll decides, 49 giving a
    // sweep and 50 the heavy strike.
    if (!firstSpecialDone) {
        PlayAnimation(N::sweepAnimation);
        firstSpecialDone = true;
        return;
    }
    const int roll = platform::Random::Range(0, 100);
    PlayAnimation(roll >= kKind02HeavyFrom ? N::heavyStrikeAnimation : N::sweepAnimation);
}

void EnemyKind02::OnAnimationEvent(platform::AnimationState&, int, const platform::AnimationEvent& event) {
    const std::string& name = event.name;
    const std::string playing = CurrentAnimation();
    if (name == BattleNames::hitEvent) {
        if (playing == BattleNames::attackAnimation || playing == N::sweepAnimation) {
            StrikeEveryHero(event.intValue);
        } else if (playing == N::heavyStrikeAnimation) {
            core::HitInfo hit = RollHit(HitEffectKind::Ground, kKind02HeavyMultiplier);
            HitTargets(hit);
        }
    } else if (name == BattleNames::voiceEvent) {
        Sfx(N::voiceClip, 1.0f, 1.0f);
    } else if (name == BattleNames::specialDoneEvent) {
        SpecialDoneRule();
    } else if (name == BattleNames::lungeEvent) {
        LungeToTarget(kKind02MoveSeconds, kKind02LungeOffset);
    } else if (name == BattleNames::returnEvent) {
        ReturnHome(kKind02MoveSeconds);
    } else if (name == BattleNames::stepEvent) {
        Sfx(N::stepClip, 1.0f, 0.8f);
    }
}

// The event's integer marks the blow: 0 feeds the gauge, 3 hits twice as hard.
void EnemyKind02::StrikeEveryHero(int strength) {
    if (strength == 0) AddGauge(false, 0);
    // A strength of 0 gives x1 with gauge, 3 gives x2 without gauge, and other values give x1
    // without gauge.
    const float multiplier = strength == kKind02DoubledStrength ? 2.0f : 1.0f;
    platform::Log::Info("EnemyKind02: blow " + std::to_string(strength));
    SpawnEffectAtAnchor(EffectKind::Special);
    // The target list is replaced before HitTargets uses it, so the blow lands on the heroes found
    // now, not on targets set earlier.
    targets = FindHeroTargets(false);
    core::HitInfo hit = RollHit(HitEffectKind::Slash, multiplier);
    HitTargets(hit);
    CameraShaker::ShakeLarge();
    Sfx(N::impactClip, 1.0f, 1.5f);
}

void EnemyKind02::OnAnimationEnd(platform::AnimationState&, int) {
    const std::string playing = CurrentAnimation();
    if (playing == BattleNames::attackAnimation || playing == N::sweepAnimation ||
        playing == N::heavyStrikeAnimation)
        EndTurn();
}

void EnemyKind02::ApplyDamage(core::HitInfo& hit) {
    EnemyUnit::ApplyDamage(hit);
    // hp is read after the base has taken the hit; below 1 the voice clip replaces the hurt clip.
    if (hp >= 1) {
        Sfx(N::hurtClip, 1.0f, 1.0f);
    } else {
        Sfx(N::voiceClip, 1.0f, 0.8f);
    }
}

}  // namespace fern::battle
