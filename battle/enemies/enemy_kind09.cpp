/*
 * Fights from a distance with shots and summons. Clip events release both: a shot ends the turn
 * from its own callback after a short delay, while a summons ends it when the clip finishes. The
 * first special summons; later ones roll between that and a big shot. Either special empties the
 * gauge at its event, and only the normal shot feeds it.
 */
#include "battle/enemies/enemy_kind09.h"

#include <string>

#include "battle/effects/particles.h"
#include "battle/enemies/enemy_names.h"
#include "platform/base/random.h"
#include "platform/objects/component.h"

namespace fern::battle {

using N = EnemyNames;

namespace {

constexpr float kKind09ChargeSeconds = 1.5f;
constexpr int kKind09SummonFrom = 50;
constexpr int kKind09FirstPrefabUpTo = 49;
constexpr int kKind09SummonedA = 5;
constexpr int kKind09SummonedB = 2;
constexpr float kKind09BigShotMultiplier = 10.0f;
constexpr std::string_view kKind09EndTurn = "EndTurn";

}  // namespace

void EnemyKind09::RegisterMethods(platform::MethodTable& table) {
    // Invoke finds the method by this string, so the delayed end of turn after a shot depends on
    // this entry; the shared constant keeps both sides spelled alike.
    table.Method(std::string(kKind09EndTurn), &EnemyKind09::EndTurn);
}

void EnemyKind09::Voice(int voice) {
    switch (voice) {
        case 0:
            Sfx(N::hurtClip, 1.0f, 0.7f);
            break;
        case 1:
            Sfx(N::shotClip, 1.0f, 1.0f);
            break;
        case 2:
            LoopSfx(N::chargeClip, 0.6f, 1.0f, kKind09ChargeSeconds);
            break;
        case 3:
            Sfx(N::summonClip, 1.0f, 1.0f);
            break;
        default:
            break;
    }
}

void EnemyKind09::Setup() {
    EnemyUnit::Setup();
    PlayAnimation(BattleNames::entranceAnimation);
}

void EnemyKind09::NormalAction() {
    EnemyUnit::NormalAction();
    Voice(2);
    Particles::Play(shotEmitter.get());
    PlayAnimation(BattleNames::attackAnimation);
}

void EnemyKind09::SpecialAction() {
    EnemyUnit::SpecialAction();
    if (!firstSpecialDone) {
        firstSpecialDone = true;
        PlayAnimation(N::summonAnimation);
        return;
    }
    const int roll = platform::Random::Range(0, 100);
    // A roll of 50 or more summons again; 49 or less goes on to the big shot.
    if (roll >= kKind09SummonFrom) {
        PlayAnimation(N::summonAnimation);
        return;
    }
    Particles::Play(auraParticles.get());
    Particles::Play(bigShotParticles.get());
    Voice(2);
    PlayRoar();
    PlayAnimation(N::bigShotAnimation);
}

void EnemyKind09::ReceiveHit(core::HitInfo& hit) {
    EnemyUnit::ReceiveHit(hit);
    Voice(0);
}

void EnemyKind09::OnAnimationEvent(platform::AnimationState&, int, const platform::AnimationEvent& event) {
    const std::string& name = event.name;
    if (name == BattleNames::hitEvent) {
        Particles::Stop(shotEmitter.get());
        ShootAtTarget(ProjectileKind::Bolt, 1.0f, true);
    } else if (name == N::summonEvent) {
        Summon();
    } else if (name == N::bigShotEvent) {
        BigShot();
    }
}

void EnemyKind09::ShootAtTarget(ProjectileKind kind, float multiplier, bool gainGauge) {
    // The callback runs after this method has returned, so the multiplier and the gauge flag are
    // captured by value. Damage is rolled there, not at launch.
    Shoot(kind, PositionOf(shotEmitter.get()), GetTargetHitPoint(), [this, multiplier, gainGauge] {
        core::HitInfo hit = RollHit(HitEffectKind::Impact, multiplier);
        HitTargets(hit);
        Invoke(kKind09EndTurn, turnEndDelay);
        Voice(1);
        if (gainGauge) AddGauge(false, 0);
    });
}

void EnemyKind09::Summon() {
    Voice(3);
    Particles::Play(auraParticles.get());
    PlayRoar();
    ResetGauge();
    const int roll = platform::Random::Range(0, 100);
    // Sound, particles and the gauge reset come before this check, so without a manager the
    // summons still plays out but brings nobody.
    if (!enemyManager) return;
    // A roll of 49 brings five of the first prefab, and 50 brings two of the second.
    if (roll <= kKind09FirstPrefabUpTo) {
        enemyManager->SpawnInSlots(summonPrefabA.get(), kKind09SummonedA);
    } else {
        enemyManager->SpawnInSlots(summonPrefabB.get(), kKind09SummonedB);
    }
}

void EnemyKind09::BigShot() {
    ResetGauge();
    Particles::Stop(bigShotParticles.get());
    ShootAtTarget(ProjectileKind::Stone, kKind09BigShotMultiplier, false);
}

void EnemyKind09::OnAnimationEnd(platform::AnimationState&, int) {
    // Shooting clips are left out because their turn must last until the shot's callback has run;
    // ending it here would cut that short.
    if (CurrentAnimation() == N::summonAnimation) EndTurn();
}

}  // namespace fern::battle
