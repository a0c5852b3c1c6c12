/*
 * Dashes to its target and back with its own tweens, and lets the way home close the turn. Events
 * are routed by the animation playing: attack and guard share OnStrikeEvent, the special has its
 * own handler, and the summon is handled in place. After either dash DashHome ends the turn on
 * arrival; the summon, which makes no dash, ends it with its animation.
 */
#include "battle/enemies/enemy_kind16.h"

#include "battle/effects/particles.h"
#include "battle/enemies/enemy_names.h"
#include "platform/base/random.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

using N = EnemyNames;
using platform::EaseType;
using platform::Tweens;

namespace {

constexpr Kind16AttackSet kKind16CrestSet = Kind16AttackSet::Warchief;
// A roll of 50 summons and 51 plays the special attack.
constexpr int kKind16SummonUpTo = 50;
constexpr int kKind16Summoned = 2;

}  // namespace

void EnemyKind16::Setup() {
    PlayAnimation(BattleNames::entranceAnimation);
    EnemyUnit::Setup();
    // The slot and the attachment share one name, hence the repeated argument; without a skeleton
    // the crest is left out.
    if (attackSet == kKind16CrestSet && skeleton)
        skeleton->skeleton().SetAttachment(N::crestAttachment, N::crestAttachment);
}

void EnemyKind16::NormalAction() {
    PlayAnimation(BattleNames::attackAnimation);
    EnemyUnit::NormalAction();
}

void EnemyKind16::SpecialAction() {
    EnemyUnit::SpecialAction();
    if (attackSet == Kind16AttackSet::Blademaster) {
        PlayAnimation(N::guardAnimation);
    } else if (attackSet == Kind16AttackSet::Warchief) {
        const int roll = platform::Random::Range(0, 100);
        if (roll <= kKind16SummonUpTo) {
            Sfx(N::summonClip, 1.0f, 1.35f);
            PlayAnimation(N::summonAnimation);
        } else {
            PlayAnimation(N::specialAnimation);
        }
    } else {
        SkipAction();
    }
}

void EnemyKind16::OnAnimationStart(platform::AnimationState&, int) {
    // Attack and guard are left out because they get the particles and roar from their charge
    // event instead.
    const std::string playing = CurrentAnimation();
    if (playing != N::specialAnimation && playing != N::summonAnimation) return;
    Particles::Play(chargeParticles.get());
    PlayRoar();
}

void EnemyKind16::OnAnimationEvent(platform::AnimationState&, int, const platform::AnimationEvent& event) {
    const std::string& name = event.name;
    const std::string playing = CurrentAnimation();
    // Steps are tested before the animation, so they sound in whichever one is playing, the
    // entrance included.
    if (name == BattleNames::stepEvent) {
        Sfx(N::stepClip, 1.0f, 1.35f);
    } else if (playing == BattleNames::attackAnimation || playing == N::guardAnimation) {
        OnStrikeEvent(name, playing == N::guardAnimation);
    } else if (playing == N::specialAnimation) {
        OnSpecialEvent(name);
    } else if (playing == N::summonAnimation && name == N::summonEvent) {
        // Without a manager nothing is spawned, yet the gauge is still reset and the turn still
        // ends with the animation.
        if (enemyManager) enemyManager->SpawnInSlots(summonPrefab.get(), kKind16Summoned);
        ResetGauge();
    }
}

// The guard animation uses the same lunge, hit and return as an attack. It differs in the gauge: a
// guard hit adds none, and its return resets it.
void EnemyKind16::OnStrikeEvent(const std::string& name, bool guarding) {
    if (name == BattleNames::lungeEvent) {
        Tweens::To(transform(), dashSeconds, "position", StrikePointAtTarget(),
                   {.ease = EaseType::EaseOutQuad, .onComplete = [] { Sfx(N::arrivalClip, 0.9f, 0.7f); }});
    } else if (name == N::chargeEvent) {
        Particles::Play(chargeParticles.get());
        PlayRoar();
    } else if (name == BattleNames::hitEvent) {
        Sfx(N::swingClip, 0.35f, 1.5f);
        core::HitInfo hit = RollHit(HitEffectKind::Burn, 1.0f);
        HitTargets(hit);
        if (!guarding &&
            (attackSet == Kind16AttackSet::Blademaster || attackSet == Kind16AttackSet::Warchief))
            AddGauge(false, 0);
    } else if (name == BattleNames::returnEvent) {
        if (guarding) ResetGauge();
        DashHome();
    }
}

void EnemyKind16::OnSpecialEvent(const std::string& name) {
    if (name == N::specialStartEvent) {
        Particles::Play(specialParticles.get());
        LoopSfx(N::whirlClip, 1.0f, 1.5f, whirlSeconds);
    } else if (name == BattleNames::lungeEvent) {
        Sfx(N::rushClip, 1.0f, 0.75f);
        // Same easing as the normal dash, but over fastDashSeconds and with no arrival sound.
        Tweens::To(transform(), fastDashSeconds, "position", StrikePointAtTarget(),
                   {.ease = EaseType::EaseOutQuad});
    } else if (name == BattleNames::hitEvent) {
        core::HitInfo hit = RollHit(HitEffectKind::Spark, 3.0f);
        HitTargets(hit);
    } else if (name == BattleNames::returnEvent) {
        ResetGauge();
        DashHome();
    }
}

void EnemyKind16::DashHome() {
    Tweens::To(transform(), dashSeconds, "position", startPosition,
               {.ease = EaseType::EaseOutQuad, .onComplete = [this] { EndTurn(); }});
}

void EnemyKind16::OnAnimationEnd(platform::AnimationState&, int) {
    // An EndTurn for the attack, guard or special here would come on top of the one in DashHome.
    if (CurrentAnimation() == N::summonAnimation) EndTurn();
}

void EnemyKind16::ApplyDamage(core::HitInfo& hit) {
    EnemyUnit::ApplyDamage(hit);
    // The hp is read after the base call, so the lower pitch marks a hit that leaves less than 1.
    Sfx(N::hurtClip, 0.7f, hp >= 1 ? 1.0f : 0.8f);
}

}  // namespace fern::battle
