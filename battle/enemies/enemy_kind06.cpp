/*
 * Passes its turns without attacking: a normal action ends the turn at once and a special one is
 * skipped, which leaves only sounds for its steps and for being hurt.
 */
#include "battle/enemies/enemy_kind06.h"

#include "battle/enemies/enemy_names.h"

namespace fern::battle {

using N = EnemyNames;

void EnemyKind06::NormalAction() {
    EnemyUnit::NormalAction();
    EndTurn();
}

void EnemyKind06::SpecialAction() {
    EnemyUnit::SpecialAction();
    SkipAction();
}

void EnemyKind06::OnAnimationEvent(platform::AnimationState&, int, const platform::AnimationEvent& event) {
    if (event.name == BattleNames::stepEvent) Sfx(N::stepClip, 0.75f, 1.5f);
}

void EnemyKind06::ApplyDamage(core::HitInfo& hit) {
    EnemyUnit::ApplyDamage(hit);
    Sfx(N::hurtClip, 1.0f, hp >= 1 ? 0.8f : 0.5f);
}

}  // namespace fern::battle
