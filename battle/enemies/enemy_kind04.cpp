/*
 * Picks an attack from the variant and lets the animation's events carry it out. Normal attacks
 * are chosen by family, a piece of text inside the variant's name, and specials by number, in many
 * cases with a roll. OnAnimationEvent offers an event to the move, strike, shot and ground
 * handlers in turn, and each ignores names it does not know. When an animation from the turn list
 * ends, OnAnimationEnd closes the turn. rageParticles is shared by several attacks and by the
 * enraged state, so stopping it for one stops it for the other.
 */
#include "battle/enemies/enemy_kind04.h"

#include <algorithm>
#include <array>

#include "battle/effects/particles.h"
#include "battle/enemies/enemy_names.h"
#include "platform/base/random.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

using N = EnemyNames;
using platform::EaseType;
using platform::Tweens;
using platform::Vector3;

namespace {

constexpr float kKind04MoveSeconds = 0.3f;
constexpr float kKind04LeapSeconds = 0.15f;
constexpr float kKind04ChargeSeconds = 1.5f;
constexpr float kKind04EnrageSeconds = 1.0f;
constexpr int kKind04OddsUpTo = 50;
constexpr int kKind04SmashUpToEnemies = 3;
constexpr float kKind04RageTint = 0.8f;
constexpr float kKind04RainHeight = 10.0f;
constexpr float kKind04BoomerangOut = 0.4f;
constexpr float kKind04BoomerangBack = 0.7f;
constexpr float kKind04BoomerangSpin = 1.1f;
constexpr float kKind04BoomerangTurn = 4000.0f;
// Must hold every animation that NormalAction and SpecialAction can start, since OnAnimationEnd
// calls EndTurn for these alone; a new attack left out would not end its turn there.
constexpr std::array<std::string_view, 15> kKind04TurnAnimations = {
    N::strikeAnimation,      N::specialStrikeAnimation, N::leapStrikeAnimation,  N::enrageAnimation,
    N::boltAnimation,        N::boltBarrageAnimation,   N::meteorRainAnimation,  N::stompAnimation,
    N::groundSmashAnimation, N::summonAnimation,        N::heavyStrikeAnimation, N::groundStrikeAnimation,
    N::throwAnimation,       N::hunterAttackAnimation,  N::boomerangAnimation};

}  // namespace

// Membership follows the spelling of the enum value, so renaming a variant can change its attacks
// and whether its hit events count.
bool EnemyKind04::InFamily(std::string_view marker) const {
    return platform::EnumName(variant).find(marker) != std::string_view::npos;
}

void EnemyKind04::NormalAction() {
    EnemyUnit::NormalAction();
    // A later match replaces an earlier one.
    std::string_view attack;
    if (InFamily(familyA)) attack = N::strikeAnimation;
    if (InFamily(familyB)) attack = N::boltAnimation;
    if (InFamily(familyC)) attack = N::stompAnimation;
    if (InFamily(familyD)) attack = N::heavyStrikeAnimation;
    // These two variants are matched exactly and come last, so they override whatever family their
    // name falls into.
    if (variant == Kind04Variant::Hunter) attack = N::hunterAttackAnimation;
    if (variant == Kind04Variant::Warlord) attack = N::groundStrikeAnimation;
    if (attack.empty()) {
        SkipAction();
        return;
    }
    PlayAnimation(attack);
    if (attack == N::stompAnimation) Particles::Play(rageParticles.get());
}

void EnemyKind04::SpecialAction() {
    EnemyUnit::SpecialAction();
    // Both rolls are drawn whichever case follows: first serves EnrageOr, second the choices
    // between two attacks. The limit belongs to the first choice, so 50 takes it and 51 the other.
    const int first = platform::Random::Range(0, 100);
    const int second = platform::Random::Range(0, 100);
    switch (Number()) {
        case 0:
            PlayAnimation(N::specialStrikeAnimation);
            break;
        case 1:
            EnrageOr(N::specialStrikeAnimation, first);
            break;
        case 2:
            EnrageOr(N::leapStrikeAnimation, first);
            break;
        case 3:
            Barrage();
            break;
        case 4:
            if (second <= kKind04OddsUpTo) {
                PlayAnimation(N::meteorRainAnimation);
                LoopSfx(N::chargeClip, 1.0f, 1.0f, kKind04ChargeSeconds);
                Particles::Play(rainParticles.get());
            } else {
                Barrage();
            }
            break;
        case 5:
            Summon();
            break;
        case 6:
            if (second <= kKind04OddsUpTo) {
                Summon();
            } else {
                PlayAnimation(N::groundSmashAnimation);
                Particles::Play(rageParticles.get());
            }
            break;
        case 7:
            PlayAnimation(N::groundStrikeAnimation);
            break;
        case 8:
            PlayAnimation(second <= kKind04OddsUpTo ? N::throwAnimation : N::groundStrikeAnimation);
            break;
        case 9:
            PlayAnimation(second <= kKind04OddsUpTo ? N::boomerangAnimation : N::throwAnimation);
            break;
        case 10:
            // A crowd overrides the roll: with 70 drawn, a count of 3 enemies gives the smash and
            // 4 gives a summon.
            if (second <= kKind04OddsUpTo || CountEnemies() > kKind04SmashUpToEnemies) {
                Summon();
            } else {
                PlayAnimation(N::groundSmashAnimation);
                Particles::Play(rageParticles.get());
            }
            break;
        default:
            SkipAction();
            break;
    }
}

void EnemyKind04::EnrageOr(std::string_view animation, int roll) {
    // A unit already enraged goes straight to the attack. A calm one attacks on 50 or less and
    // enrages on 51 or more, so a turn holds either the attack or the rage, not both.
    if (roll <= kKind04OddsUpTo || Enraged()) {
        PlayAnimation(animation);
        return;
    }
    PlayAnimation(N::enrageAnimation);
    Enrage(kKind04EnrageSeconds);
}

void EnemyKind04::Barrage() {
    PlayAnimation(N::boltBarrageAnimation);
    LoopSfx(N::chargeClip, 1.0f, 1.0f, kKind04ChargeSeconds);
    Particles::Play(rageParticles.get());
}

void EnemyKind04::Summon() {
    PlayAnimation(N::summonAnimation);
    Particles::Play(rageParticles.get());
}

void EnemyKind04::OnAnimationEvent(platform::AnimationState&, int, const platform::AnimationEvent& event) {
    const std::string& name = event.name;
    const std::string playing = CurrentAnimation();
    if (name == BattleNames::stepEvent) {
        Sfx(N::stepClip, 1.0f, 0.75f);
    } else if (name == BattleNames::voiceEvent) {
        Sfx(N::voiceClip, 0.8f, 1.0f);
    } else if (name == BattleNames::specialDoneEvent) {
        OnSpecialDone(playing);
    } else {
        OnMoveEvent(name, playing);
        OnStrikeEvent(name, playing);
        OnShotEvent(name);
        OnGroundEvent(name);
    }
}

void EnemyKind04::OnMoveEvent(const std::string& name, const std::string& playing) {
    if (name == BattleNames::lungeEvent) {
        // The leap takes half the time of a normal lunge, 0.15 against 0.3 seconds; its damage
        // comes from the separate leap-strike event.
        if (playing == N::leapStrikeAnimation) {
            LungeToTarget(kKind04LeapSeconds, 0.0f);
            Sfx(BattleNames::dodgeClip, 1.0f, 0.8f);
        } else {
            LungeToTarget(kKind04MoveSeconds, 0.0f);
        }
    } else if (name == N::centreEvent) {
        MoveToFieldCentre(kKind04MoveSeconds);
    } else if (name == BattleNames::returnEvent) {
        ReturnHome(kKind04MoveSeconds);
    }
}

void EnemyKind04::OnStrikeEvent(const std::string& name, const std::string& playing) {
    if (name == BattleNames::hitEvent) {
        // Variants outside these groups ignore the hit event; their damage comes from events of
        // their own, such as the bolt or the stomp.
        if (!InFamily(familyA) && !InFamily(familyD) && variant != Kind04Variant::Hunter) return;
        core::HitInfo hit = RollHit(HitEffectKind::Slash, 1.0f);
        HitTargets(hit);
        Sfx(BattleNames::dodgeClip, 1.0f, 0.85f);
        // The special strike shares the hit event with the normal attacks, so it has to be kept
        // from feeding the gauge by name.
        if (playing != N::specialStrikeAnimation) AddGauge(false, 0);
    } else if (name == N::leapStrikeEvent) {
        core::HitInfo hit = RollHit(HitEffectKind::Spark, 3.0f);
        HitTargets(hit);
        Sfx(N::heavyClip, 1.0f, 1.2f);
    } else if (name == N::enrageEvent) {
        Particles::Play(rageParticles.get());
        SetRedTint(kKind04RageTint);
    } else if (name == N::throwEvent) {
        // The roll is made now, at the throw, and handed to the spawned object.
        if (effectSpawner)
            effectSpawner->SpawnHitObject(HitObjectKind::Sweep, RollHit(HitEffectKind::Slash, 3.0f));
    } else if (name == N::boomerangEvent) {
        ThrowBoomerang();
    }
}

void EnemyKind04::OnShotEvent(const std::string& name) {
    // A plain bolt hits for x1 and feeds the gauge; a barrage bolt hits for x3 and does not.
    if (name == N::boltEvent) {
        Sfx(BattleNames::dodgeClip, 1.0f, 2.0f);
        ShootBolt(ProjectileKind::IceShard, HitEffectKind::Spark, 1.0f, true);
    } else if (name == N::barrageEvent) {
        Sfx(N::boltClip, 1.0f, 3.0f);
        ShootBolt(ProjectileKind::Meteor, HitEffectKind::Impact, 3.0f, false);
    } else if (name == N::barrageSoundEvent) {
        Sfx(N::boltClip, 1.0f, 3.0f);
    } else if (name == N::rainEvent) {
        MeteorRain();
    }
}

void EnemyKind04::OnGroundEvent(const std::string& name) {
    if (name == N::stompEvent) {
        SpawnEffectAt(EffectKind::Blast, GetTargetHitPoint());
        core::HitInfo hit = RollHit(HitEffectKind::Shock, 1.0f);
        HitTargets(hit);
        Particles::Stop(rageParticles.get());
        AddGauge(false, 0);
    } else if (name == N::groundSmashEvent) {
        GroundSmash();
    } else if (name == N::summonEvent) {
        const int count = variant == Kind04Variant::Warlord ? 3 : 1;
        if (enemyManager) enemyManager->SpawnInSlots(summonPrefab.get(), count);
        Particles::Stop(rageParticles.get());
    } else if (name == N::groundStrikeEvent) {
        // For these two the ground strike is the heavy form, x3.5 without gauge. For other
        // variants, such as the warlord, it is x1 and feeds the gauge.
        const bool heavy = variant == Kind04Variant::KnightWarden || variant == Kind04Variant::BladeThrower;
        core::HitInfo hit = RollHit(HitEffectKind::Ground, heavy ? 3.5f : 1.0f);
        HitTargets(hit);
        if (!heavy) AddGauge(false, 0);
    }
}

void EnemyKind04::OnSpecialDone(const std::string& playing) {
    // The warlord's ground strike is its ordinary attack.
    if (!(variant == Kind04Variant::Warlord && playing == N::groundStrikeAnimation)) SpecialDoneRule();
    if (playing == N::throwAnimation) {
        Particles::Play(rageParticles.get());
        Sfx(N::throwClip, 1.0f, 1.0f);
    }
}

void EnemyKind04::ShootBolt(ProjectileKind kind, HitEffectKind effect, float multiplier, bool gainGauge) {
    // The callback copies the parameters, since ShootBolt may have returned by the time it runs;
    // the roll is made then, against the targets held at that moment.
    Shoot(kind, PositionOf(boltOrigin.get()), GetTargetCentre(), [this, effect, multiplier, gainGauge] {
        core::HitInfo hit = RollHit(effect, multiplier);
        HitTargets(hit);
        if (gainGauge) AddGauge(false, 0);
    });
}

// Each hero's own roll lands on a timer, whatever the falling meteors do.
void EnemyKind04::MeteorRain() {
    targets = FindHeroTargets(false);
    for (const platform::Ref<platform::GameObject>& hero : targets) {
        if (!hero) continue;
        const Vector3 centre = HitPointOfHero(*hero);
        // The fall is straight down and is given no callback to deal damage: a centre at y 1
        // starts its projectile at y 11.
        StartCoroutine(EffectSpawner::ProjectileRoutine(
            ProjectileKind::Orb, {}, false, centre + Vector3{0.0f, kKind04RainHeight, 0.0f}, centre));
    }
    // One timer serves the whole rain, so the number of heroes does not change how often
    // HitAllHeroes runs.
    StartCoroutine(RainRoutine());
}

platform::Routine EnemyKind04::RainRoutine() {
    co_await platform::WaitForSeconds(rainDelay);
    HitAllHeroes(HitEffectKind::Impact, 2.0f);
}

void EnemyKind04::GroundSmash() {
    // HitAllHeroes goes first: this method does not fill targets itself, and the loop spawns a
    // blast at the heroes held in that list afterwards.
    HitAllHeroes(HitEffectKind::Shock, 2.5f);
    for (const platform::Ref<platform::GameObject>& hero : targets)
        if (hero) SpawnEffectAt(EffectKind::Blast, HitPointOfHero(*hero));
    Particles::Stop(rageParticles.get());
}

void EnemyKind04::ThrowBoomerang() {
    Sfx(BattleNames::dodgeClip, 1.0f, 0.7f);
    // Without a boomerang the throw ends here, before the tween that would deal the damage.
    if (!boomerang) return;
    boomerang->gameObject()->SetActive(true);
    const Vector3 from = boomerang->position();
    platform::Ref<platform::Transform> thrown = boomerang;
    Tweens::To(boomerang.get(), kKind04BoomerangOut, "position", GetTargetHitPoint(),
               {.ease = EaseType::EaseOutSine, .onComplete = [this] {
                    core::HitInfo hit = RollHit(HitEffectKind::Spark, 5.0f);
                    HitTargets(hit);
                }});
    // The callback keeps its own reference and checks it again, since the object may be gone when
    // the flight ends.
    Tweens::To(boomerang.get(), kKind04BoomerangBack, "position", from,
               {.ease = EaseType::EaseInSine, .delay = kKind04BoomerangOut, .onComplete = [thrown] {
                    if (thrown) thrown->gameObject()->SetActive(false);
                    Sfx(N::catchClip, 1.0f, 0.35f);
                }});
    Tweens::To(boomerang.get(), kKind04BoomerangSpin, "eulerAngles",
               Vector3{0.0f, 0.0f, kKind04BoomerangTurn}, {.ease = EaseType::Linear, .relative = true});
}

void EnemyKind04::SetRedTint(float greenBlue) {
    if (!skeleton) return;
    // Red is left alone, so 0.8 in green and blue gives a reddish look and 1.0 brings the plain
    // colour back.
    skeleton->skeleton().g = greenBlue;
    skeleton->skeleton().b = greenBlue;
}

void EnemyKind04::OnAnimationEnd(platform::AnimationState&, int) {
    const std::string playing = CurrentAnimation();
    if (std::find(kKind04TurnAnimations.begin(), kKind04TurnAnimations.end(), playing) !=
        kKind04TurnAnimations.end())
        EndTurn();
}

void EnemyKind04::ApplyDamage(core::HitInfo& hit) {
    EnemyUnit::ApplyDamage(hit);
    Sfx(N::hurtClip, 1.0f, hp >= 1 ? 1.1f : 0.65f);
}

void EnemyKind04::CalmDown() {
    EnemyUnit::CalmDown();
    // Undoes what the enrage event set, the particles and then the tint.
    Particles::Stop(rageParticles.get());
    SetRedTint(1.0f);
}

}  // namespace fern::battle
