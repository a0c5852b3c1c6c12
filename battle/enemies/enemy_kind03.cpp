/*
 * Plays an attack while an overlay loops on a second track, so CurrentAnimation returns both names
 * and attacks are recognised by comparing with WithOverlay. An action queues the attack and then
 * an idle; the attack's events move the unit, hit, shoot and summon, and the turn-end event, not
 * the animation's end, closes the turn. Melee damage goes through OnHit, which takes its
 * multiplier from the animation, and shots go through OnShoot. chargeParticles serves both as the
 * charging effect and as the point the shots leave from.
 */
#include "battle/enemies/enemy_kind03.h"

#include "battle/effects/camera_shaker.h"
#include "battle/effects/particles.h"
#include "battle/enemies/enemy_names.h"
#include "platform/base/random.h"

namespace fern::battle {

using N = EnemyNames;

namespace {

constexpr std::string_view kKind03TrackSeparator = ", ";
constexpr int kKind03OverlayTrack = 1;
constexpr Kind03Variant kKind03HoverVariant = Kind03Variant::Ember;
constexpr int kKind03Special3aFrom = 51;
constexpr float kKind03LightMultiplier = 0.3f;
constexpr float kKind03RushMultiplier = 3.0f;
constexpr float kKind03DoubleMultiplier = 2.0f;

// The attacks by role.
constexpr std::string_view kKind03Rush = N::special3aAnimation;
constexpr std::string_view kKind03Light = N::attack1Animation;
constexpr std::string_view kKind03Double = N::special1Animation;
// A hit with one of these feeds the gauge. Ember gains through OnShoot instead, and Shade's two
// attacks are in neither place.
constexpr std::string_view kKind03GaugeAttacks[] = {N::attack0Animation, N::attack3Animation,
                                                    N::special0Animation};

}  // namespace

// The order matters: the attack first, then the separator and the overlay. If this text stopped
// matching what CurrentAnimation returns, the comparisons would fail, and the rush, for instance,
// would be handled as a plain lunge.
std::string EnemyKind03::WithOverlay(std::string_view attack) {
    return std::string(attack) + std::string(kKind03TrackSeparator) + std::string(N::overlayAnimation);
}

std::string_view EnemyKind03::VariantIdle() const {
    return variant == kKind03HoverVariant ? N::hoverIdleAnimation : BattleNames::idleAnimation;
}

void EnemyKind03::Setup() {
    EnemyUnit::Setup();
    PlayAnimation(BattleNames::entranceAnimation);
    // A separate track keeps the looping overlay running when an action replaces the animation on
    // the main one.
    if (skeleton) skeleton->state().SetAnimation(kKind03OverlayTrack, N::overlayAnimation, true);
}

void EnemyKind03::NormalAction() {
    EnemyUnit::NormalAction();
    switch (variant) {
        case Kind03Variant::Wisp:
            PlayAnimationThen(N::attack0Animation, VariantIdle());
            break;
        case Kind03Variant::Shade:
            PlayAnimationThen(N::attack1Animation, VariantIdle());
            break;
        case Kind03Variant::Ember:
            PlayAnimationThen(N::attack2Animation, VariantIdle());
            ChargeUp();
            break;
        case Kind03Variant::Phantom:
            PlayAnimationThen(N::attack3Animation, VariantIdle());
            break;
        default:
            SkipAction();
            break;
    }
}

void EnemyKind03::SpecialAction() {
    EnemyUnit::SpecialAction();
    switch (variant) {
        case Kind03Variant::Wisp:
            PlayAnimationThen(N::special0Animation, VariantIdle());
            break;
        case Kind03Variant::Shade:
            PlayAnimationThen(N::special1Animation, VariantIdle());
            break;
        case Kind03Variant::Ember:
            PlayAnimationThen(N::special2Animation, N::hoverIdleAnimation);
            Particles::Play(chargeParticles.get());
            // Ember resets its gauge as the special starts; the rush does so in OnAnimationEnd.
            ResetGauge();
            SpawnEffectAtAnchor(EffectKind::Strike);
            LoopSfx(N::chargeClip, 0.75f, 1.0f, chargeSeconds);
            break;
        case Kind03Variant::Phantom: {
            const int roll = platform::Random::Range(0, 100);
            // A roll of 50 plays special3b and 51 plays special3a, the rush that OnAnimationEvent
            // and OnHit treat apart.
            PlayAnimationThen(roll >= kKind03Special3aFrom ? N::special3aAnimation : N::special3bAnimation,
                              VariantIdle());
            break;
        }
        default:
            SkipAction();
            break;
    }
}

void EnemyKind03::ChargeUp() {
    LoopSfx(N::chargeClip, 0.75f, 1.0f, chargeSeconds);
    Particles::Play(chargeParticles.get());
}

void EnemyKind03::OnAnimationEvent(platform::AnimationState&, int, const platform::AnimationEvent& event) {
    const std::string& name = event.name;
    const std::string playing = CurrentAnimation();
    if (name == BattleNames::lungeEvent) {
        if (playing == WithOverlay(kKind03Rush)) {
            ChargeAcross(moveSeconds);
        } else {
            LungeToTarget(moveSeconds, 0.0f);
        }
    } else if (name == BattleNames::hitEvent) {
        OnHit(playing);
    } else if (name == N::shootEvent) {
        OnShoot();
    } else if (name == BattleNames::returnEvent) {
        ReturnHome(moveSeconds);
    } else if (name == BattleNames::specialDoneEvent) {
        SpecialDoneRule();
    } else if (name == BattleNames::stepEvent) {
        Sfx(N::stepClip, 1.0f, 1.1f);
    } else if (name == N::turnEndEvent) {
        EndTurn();
        Particles::Stop(chargeParticles.get());
    } else if (name == N::summonEvent) {
        if (enemyManager) enemyManager->SpawnInSlots(summonPrefab.get(), 1);
    }
}

void EnemyKind03::OnHit(const std::string& playing) {
    // The text names one attack at a time, so at most one of the special multipliers applies: 0.3
    // for attack1, 3 for the rush, 2 for special1, and 1 for the rest.
    float multiplier = playing == WithOverlay(kKind03Light) ? kKind03LightMultiplier : 1.0f;
    if (playing == WithOverlay(kKind03Rush)) {
        CameraShaker::ShakeSmall();
        SpawnEffectAtAnchor(EffectKind::Special);
        multiplier = kKind03RushMultiplier;
    }
    if (playing == WithOverlay(kKind03Double)) multiplier = kKind03DoubleMultiplier;
    core::HitInfo hit = RollHit(HitEffectKind::Slash, multiplier);
    // Replaces the effect on a finished roll, so the multiplier stays as chosen above.
    if (variant == Kind03Variant::Wisp || variant == Kind03Variant::Phantom)
        hit.effect = HitEffectKind::Spark;
    HitTargets(hit);
    for (std::string_view gaugeAttack : kKind03GaugeAttacks)
        if (playing == WithOverlay(gaugeAttack)) AddGauge(false, 0);
    if (variant == Kind03Variant::Wisp || variant == Kind03Variant::Shade)
        Sfx(BattleNames::dodgeClip, 1.0f, 1.2f);
    if (variant == Kind03Variant::Phantom) Sfx(N::thudClip, 1.0f, 1.2f);
}

void EnemyKind03::OnShoot() {
    Particles::Stop(chargeParticles.get());
    Sfx(N::shootClip, 0.8f, 1.2f);
    // Roll and gauge wait for the shot's callback, while the aim point is taken now.
    Shoot(ProjectileKind::Fireball, PositionOf(chargeParticles.get()), GetTargetHitPoint(), [this] {
        core::HitInfo hit = RollHit(HitEffectKind::Pierce, 1.0f);
        HitTargets(hit);
        AddGauge(false, 0);
    });
}

void EnemyKind03::OnAnimationEnd(platform::AnimationState&, int) {
    // The rush alone has work left when it ends; EndTurn is not called here, because the turn-end
    // event does that.
    if (CurrentAnimation() != WithOverlay(kKind03Rush)) return;
    SpawnEffectAtAnchor(EffectKind::Strike);
    Sfx(N::shootClip, 0.8f, 1.0f);
    ResetGauge();
}

void EnemyKind03::ApplyDamage(core::HitInfo& hit) {
    EnemyUnit::ApplyDamage(hit);
    if (hp >= 1) {
        Sfx(N::hurtClip, 1.0f, variant == Kind03Variant::Phantom ? 1.0f : 1.2f);
        return;
    }
    Sfx(N::hurtClip, 1.0f, variant == Kind03Variant::Phantom ? 0.9f : 1.0f);
    // The overlay loops, so it would keep playing over a fallen unit if its track were not
    // cleared.
    if (skeleton) skeleton->state().ClearTrack(kKind03OverlayTrack);
}

}  // namespace fern::battle
