/*
 * Chooses at random between striking and raising a guard, with armour as the state that carries
 * over from turn to turn and links the methods. A normal action either attacks and clears it or
 * raises it; the slam clears it as well, and ApplyDamage reads it to pick a sound. Damage comes
 * from the hit and slam events, and the turn ends with the animation, or at once if the guard was
 * already up.
 */
#include "battle/enemies/enemy_kind13.h"

#include <string>

#include "battle/effects/camera_shaker.h"
#include "battle/enemies/enemy_names.h"
#include "platform/base/random.h"

namespace fern::battle {

using N = EnemyNames;

namespace {

constexpr float kKind13MoveSeconds = 0.5f;
constexpr int kKind13GuardAbove = 60;
constexpr Kind13Variant kKind13SlamVariant = Kind13Variant::Warden;

}  // namespace

void EnemyKind13::Setup() {
    EnemyUnit::Setup();
    PlayAnimation(BattleNames::entranceAnimation);
}

void EnemyKind13::NormalAction() {
    EnemyUnit::NormalAction();
    const int roll = platform::Random::Range(0, 100);
    // A roll of 60 still attacks; 61 is the first that guards.
    if (roll <= kKind13GuardAbove) {
        PlayAnimation(BattleNames::attackAnimation);
        SetArmour(0.0f);
        return;
    }
    // With the guard already up no animation is started, so OnAnimationEnd has nothing new to
    // react to and the turn is ended here.
    if (armour > 0.0f) {
        EndTurn();
        return;
    }
    // The guard pose holds until the next attack.
    PlayAnimationOnly(N::guardAnimation);
    AddGauge(false, 0);
    SetArmour(guardArmour);
}

void EnemyKind13::SpecialAction() {
    EnemyUnit::SpecialAction();
    if (variant != kKind13SlamVariant) {
        SkipAction();
        return;
    }
    PlayAnimation(N::slamAnimation);
    SetArmour(0.0f);
}

void EnemyKind13::OnAnimationEvent(platform::AnimationState&, int, const platform::AnimationEvent& event) {
    const std::string& name = event.name;
    if (name == BattleNames::lungeEvent) {
        LungeToTarget(kKind13MoveSeconds, 0.0f);
    } else if (name == BattleNames::returnEvent) {
        ReturnHome(kKind13MoveSeconds);
    } else if (name == BattleNames::hitEvent) {
        core::HitInfo hit = RollHit(HitEffectKind::Burn, 1.0f);
        HitTargets(hit);
        AddGauge(false, 0);
    } else if (name == BattleNames::specialDoneEvent) {
        SpecialDoneRule();
    } else if (name == N::slamEvent) {
        Slam();
    } else if (name == BattleNames::stepEvent) {
        Sfx(N::stepClip, 0.8f, 0.5f);
    }
}

// One roll for the whole party.
void EnemyKind13::Slam() {
    SpawnEffectAtAnchor(EffectKind::Special);
    // Set before HitTargets, which would otherwise work with whatever targets held before the
    // slam.
    targets = FindHeroTargets(false);
    core::HitInfo hit = RollHit(HitEffectKind::Slash, 3.0f);
    HitTargets(hit);
    Sfx(N::slamClip, 1.0f, 1.2f);
    CameraShaker::ShakeSmall();
}

void EnemyKind13::OnMoveDone() {
    Sfx(N::voiceClip, 0.5f, 1.3f);
}

void EnemyKind13::OnAnimationEnd(platform::AnimationState&, int) {
    const std::string playing = CurrentAnimation();
    if (playing == BattleNames::attackAnimation || playing == N::guardAnimation ||
        playing == N::slamAnimation)
        EndTurn();
}

void EnemyKind13::ApplyDamage(core::HitInfo& hit) {
    EnemyUnit::ApplyDamage(hit);
    // Defeat is tested first, so a fatal hit gets its own sound even with the guard up.
    if (hp < 1) {
        Sfx(N::voiceClip, 0.45f, 0.95f);
    } else if (armour > 0.0f) {
        Sfx(N::blockClip, 1.0f, 2.5f);
    } else {
        Sfx(N::voiceClip, 0.45f, 1.2f);
    }
}

}  // namespace fern::battle
