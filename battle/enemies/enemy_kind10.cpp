/*
 * Lets the variant choose the special clip, and lets the clip choose what a hit event means.
 * Events move the unit, deal damage, start the charge or spawn helpers; the end of an attacking
 * clip closes the turn. The current target list is shared by all these steps, so the shot from the
 * centre, which picks anew, also changes whom later steps strike.
 */
#include "battle/enemies/enemy_kind10.h"

#include "battle/effects/particles.h"
#include "battle/enemies/enemy_names.h"
#include "battle/heroes/hero_unit.h"
#include "platform/base/random.h"

namespace fern::battle {

using N = EnemyNames;

namespace {

constexpr Kind10Variant kKind10FreezingVariant = Kind10Variant::FrostLord;
constexpr Kind10Variant kKind10LeapingVariant = Kind10Variant::FrostLeaper;
constexpr int kKind10OpenerFrom = 70;
constexpr int kKind10Summoned = 3;

}  // namespace

void EnemyKind10::Setup() {
    EnemyUnit::Setup();
    PlayAnimation(BattleNames::entranceAnimation);
}

void EnemyKind10::NormalAction() {
    EnemyUnit::NormalAction();
    PlayAnimation(BattleNames::attackAnimation);
}

void EnemyKind10::SpecialAction() {
    EnemyUnit::SpecialAction();
    switch (variant) {
        case Kind10Variant::FrostKnight:
        case Kind10Variant::FrostGuard:
            PlayAnimation(N::specialAAnimation);
            break;
        case Kind10Variant::FrostLeaper:
            PlayAnimation(N::specialBAnimation);
            break;
        case Kind10Variant::FrostLord:
            if (!firstSpecialDone) {
                firstSpecialDone = true;
                PlayAnimation(N::specialCAnimation);
            } else {
                const int roll = platform::Random::Range(0, 100);
                // The opening clip comes back on a roll of 70 or more; 69 or less plays the other
                // special.
                PlayAnimation(roll >= kKind10OpenerFrom ? N::specialCAnimation : N::specialDAnimation);
            }
            break;
        default:
            SkipAction();
            break;
    }
}

void EnemyKind10::OnAnimationEvent(platform::AnimationState&, int, const platform::AnimationEvent& event) {
    const std::string& name = event.name;
    const std::string playing = CurrentAnimation();
    if (name == BattleNames::lungeEvent) {
        // Only this pairing goes to the centre, from where the hit event shoots; the same variant
        // still runs up to its target in its normal attack.
        if (variant == kKind10LeapingVariant && playing == N::specialBAnimation) {
            MoveToFieldCentreLow(moveSeconds);
        } else {
            LungeToTarget(moveSeconds, 0.0f);
        }
    } else if (name == BattleNames::returnEvent) {
        ReturnHome(moveSeconds);
    } else if (name == BattleNames::hitEvent) {
        OnHit(playing);
    } else if (name == N::whooshEvent) {
        Sfx(N::whooshClip, 1.0f, 1.75f);
    } else if (name == N::sweepEvent) {
        // For these two variants the sweep event passes without damage.
        if (variant != Kind10Variant::FrostLord && variant != static_cast<Kind10Variant>(4)) {
            core::HitInfo hit = RollHit(HitEffectKind::Crush, 1.0f);
            HitTargets(hit);
        }
    } else if (name == BattleNames::specialDoneEvent) {
        // The emitter started here also marks where the shot leaves from in ShootFromCentre.
        if (playing == N::specialBAnimation) Particles::Play(chargeParticles.get());
        SpecialDoneRule();
    } else if (name == N::summonEvent) {
        if (enemyManager) enemyManager->SpawnInSlots(summonPrefab.get(), kKind10Summoned);
    }
}

void EnemyKind10::OnHit(const std::string& playing) {
    // The same event carries a different blow in each clip: multiplier 1 for the attack and the
    // first special, 2 for the shot once its callback runs, 3 for the chilling special. A clip
    // without a branch here deals nothing.
    if (playing == BattleNames::attackAnimation) {
        AddGauge(false, 0);
        const auto effect = variant == kKind10FreezingVariant ? HitEffectKind::Release : HitEffectKind::Slash;
        core::HitInfo hit = RollHit(effect, 1.0f);
        HitTargets(hit);
        // The whole hit goes out first; the freeze then reaches just the front entry of the target
        // list, however many were struck.
        if (variant == kKind10FreezingVariant) FreezeFirstTarget();
    } else if (playing == N::specialAAnimation) {
        core::HitInfo hit = RollHit(HitEffectKind::Slash, 1.0f);
        HitTargets(hit);
    } else if (playing == N::specialBAnimation) {
        ShootFromCentre();
    } else if (playing == N::specialDAnimation) {
        core::HitInfo hit = RollHit(HitEffectKind::Chill, 3.0f);
        HitTargets(hit);
        FreezeFirstTarget();
    }
}

void EnemyKind10::ShootFromCentre() {
    targets = FindHeroTargets(true);
    // With no hero to aim at nothing is fired, and the turn still ends with the clip.
    if (targets.empty()) return;
    Sfx(N::shotClip, 1.0f, 1.0f);
    Shoot(ProjectileKind::Skull, PositionOf(chargeParticles.get()), GetTargetHitPoint(), [this] {
        core::HitInfo hit = RollHit(HitEffectKind::Crush, 2.0f);
        HitTargets(hit);
    });
}

void EnemyKind10::FreezeFirstTarget() {
    // An empty list, a null front entry and an object without a HeroUnit all end in a null hero,
    // and nothing is frozen.
    platform::GameObject* first = targets.empty() ? nullptr : targets.front().get();
    if (HeroUnit* hero = first ? first->GetComponent<HeroUnit>() : nullptr) hero->Freeze();
}

void EnemyKind10::OnAnimationEnd(platform::AnimationState&, int) {
    // The name is copied before the loop, so if EndTurn starts another clip, the remaining
    // comparisons still use the one that finished.
    const std::string playing = CurrentAnimation();
    for (std::string_view attack : {BattleNames::attackAnimation, N::specialAAnimation, N::specialBAnimation,
                                    N::specialCAnimation, N::specialDAnimation})
        if (playing == attack) EndTurn();
}

void EnemyKind10::ApplyDamage(core::HitInfo& hit) {
    EnemyUnit::ApplyDamage(hit);
    // Read after the base call, so a blow that brings hp below 1 there already picks 0.3 instead
    // of 0.6.
    Sfx(N::hurtClip, 1.0f, hp >= 1 ? 0.6f : 0.3f);
}

void EnemyKind10::Die() {
    EnemyUnit::Die();
    // Death can come in the middle of the charge, when no further clip event can be counted on to
    // stop the emitter.
    Particles::Stop(chargeParticles.get());
}

}  // namespace fern::battle
