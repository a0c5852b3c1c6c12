/*
 * Fights with one ranged attack and skips its special turns. The action starts the attack
 * animation, that animation's hit event fires the arrow, and the damage is rolled only in the
 * callback handed to Shoot. The turn ends with the attack animation, independently of that
 * callback.
 */
#include "battle/enemies/enemy_kind11.h"

#include <string>

#include "battle/effects/particles.h"
#include "battle/enemies/enemy_names.h"

namespace fern::battle {

using N = EnemyNames;

void EnemyKind11::Setup() {
    EnemyUnit::Setup();
    PlayAnimation(BattleNames::entranceAnimation);
}

void EnemyKind11::NormalAction() {
    EnemyUnit::NormalAction();
    PlayAnimation(BattleNames::attackAnimation);
}

void EnemyKind11::SpecialAction() {
    EnemyUnit::SpecialAction();
    SkipAction();
}

void EnemyKind11::OnAnimationEvent(platform::AnimationState&, int, const platform::AnimationEvent& event) {
    const std::string& name = event.name;
    if (name == BattleNames::hitEvent) {
        Shoot(ProjectileKind::Arrow, PositionOf(weapon.get()), GetTargetCentre(), [this] {
            core::HitInfo hit = RollHit(HitEffectKind::Impact, 1.0f);
            HitTargets(hit);
        });
    } else if (name == N::deathEvent) {
        DropWeapon();
    } else if (name == BattleNames::stepEvent) {
        // One clip serves as the footstep, at volume 0.5 while the entrance plays and 0.2 in other
        // animations.
        const bool entering = CurrentAnimation() == BattleNames::entranceAnimation;
        Sfx(N::hurtClip, entering ? 0.5f : 0.2f, 1.2f);
    }
}

void EnemyKind11::DropWeapon() {
    if (weapon) weapon->gameObject()->SetActive(false);
    SpawnHitEffectAt(HitEffectKind::Impact, GetCentrePoint());
    Particles::Play(deathParticles.get());
    Sfx(N::hurtClip, 1.0f, 0.5f);
}

void EnemyKind11::OnAnimationEnd(platform::AnimationState&, int) {
    // The entrance ends here too, so the check keeps it from ending a turn.
    if (CurrentAnimation() == BattleNames::attackAnimation) EndTurn();
}

void EnemyKind11::ApplyDamage(core::HitInfo& hit) {
    EnemyUnit::ApplyDamage(hit);
    Sfx(N::hurtClip, 1.0f, 1.0f);
}

}  // namespace fern::battle
